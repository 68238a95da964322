// The sound buttons, from the lowest note to the highest: a colour and the flower on its face. Their notes, in
// sounds.yaml, bear the same names.
export const PADS = [
  { name: 'red', color: '#f0564a', flower: 'tulip' },
  { name: 'yellow', color: '#ffc83d', flower: 'sunflower' },
  { name: 'blue', color: '#38b0ec', flower: 'blossom' },
  { name: 'violet', color: '#a678e8', flower: 'hibiscus' },
  { name: 'green', color: '#63c74d', flower: 'cherry-blossom' },
];
