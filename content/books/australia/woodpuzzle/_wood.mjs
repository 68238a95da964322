// What the page, the pictures and the player agree on: the board and its hollows, where loose pieces wait, and the
// animals cut out of wood. A piece and its hollow are drawn from the one outline of its animal.
export const BOARD = { x: 470, y: 500, width: 700, height: 520 };
export const HOLLOWS = [[300, 390], [640, 390], [470, 630]];
export const STARTS = [[1000, 310], [1190, 310], [1000, 530], [1190, 530]];
export const PIECE = 190; // the square that each piece is drawn in
export const EDGE = 9; // the wood round an animal
export const SHADOW = [0, 8]; // of a piece lying on the table
// The stock picture of each animal, and its voice where it has one.
export const ANIMALS = [
  { name: 'kangaroo' },
  { name: 'koala', voice: 'koala' },
  { name: 'turtle', voice: 'tortuga' },
  { name: 'crab', voice: 'cangrejo' },
  { name: 'spider', voice: 'arana' },
  { name: 'crocodile', voice: 'cocodrilo' },
  { name: 'tropical-fish', voice: 'pez' },
  { name: 'dolphin', voice: 'delfin' },
  { name: 'octopus', voice: 'pulpo' },
  { name: 'owl', voice: 'buho' },
  { name: 'parrot' },
  { name: 'whale', voice: 'whale' },
];
