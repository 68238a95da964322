// What the page, the pictures and the player agree on: the boxes, the things that belong in each (its label shows
// them), where the boxes stand and where things lie about.
export const KINDS = [
  { id: 1, color: '#f0564a', things: ['red-apple', 'banana', 'grapes'] },
  { id: 2, color: '#38b0ec', things: ['soccer-ball', 'balloon', 'drum'] },
  { id: 3, color: '#a678e8', things: ['womans-hat', 'running-shoe', 'crown'] },
  { id: 4, color: '#63c74d', things: ['automobile', 'bus', 'tractor'] },
];
export const BOX = { width: 220, height: 210, y: 735, xs: [370, 620, 870, 1120] };
// The word that each thing's voice is named by.
export const WORDS = { 'red-apple': 'apple', 'soccer-ball': 'ball', 'womans-hat': 'hat', 'running-shoe': 'shoe', automobile: 'car' };
export const THING = 130; // each picture of a thing is this square
// Where things lie about, on the grass above the boxes.
export const PLACES = [
  [210, 300], [420, 270], [640, 310], [860, 270], [1070, 300], [1230, 360],
  [150, 500], [360, 470], [560, 520], [770, 480], [980, 520], [1180, 540],
];
