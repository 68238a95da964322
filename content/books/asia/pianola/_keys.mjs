// The keys, from the lowest to the highest: one octave upwards from middle C. A key, its lit face, its note on the roll
// and its sound in sounds.yaml bear the same name, and its colour tells its notes apart on the roll.
export const KEYS = [
  { name: 'c', color: '#f0564a' },
  { name: 'd', color: '#ff9a3c' },
  { name: 'e', color: '#ffc83d' },
  { name: 'f', color: '#63c74d' },
  { name: 'g', color: '#2fc4b2' },
  { name: 'h', color: '#38b0ec' },
  { name: 'i', color: '#a678e8' },
  { name: 'j', color: '#f27ab6' },
];

// Where the keys stand, and their size; the roll runs above them from the mark at its left to the right-hand edge.
export const KEY = { width: 112, height: 196, left: 336, step: 124, top: 724 };
export const MARK = { left: 300, top: 400, width: 150, height: 180 };
// Notes are seen whole between from and to, on the board, and fade beyond.
export const ROLL = { top: 400, beat: 170, autoplayStart: 1320, from: 270, to: 1225 };
export const NOTE = 104;
