// The scenes of count the items: a kind of animal or thing, and the eight places where it may stand or fly. The
// scene lists them for the game, and the pictures are made for the same kinds.
export const SIZE = 112;

const ground = [
  [400, 720], [550, 720], [700, 720], [850, 720], [1000, 720],
  [500, 840], [700, 840], [900, 840],
];
const air = [
  [360, 330], [520, 280], [690, 340], [850, 290], [990, 350],
  [440, 470], [620, 450], [820, 460],
];
// On the lake, and the last two on its shore.
const afloat = [
  [380, 600], [530, 585], [680, 610], [830, 590], [960, 608],
  [600, 540], [420, 700], [900, 700],
];

export const SETS = [
  { name: 'rabbit', places: ground },
  { name: 'hedgehog', places: ground },
  { name: 'mushroom', places: ground },
  { name: 'duck', places: afloat },
  { name: 'butterfly', places: air, aloft: true },
  { name: 'honeybee', places: air, aloft: true },
];

// The numbers to choose from, in a column right of the scene.
export const NUMBERS = [[1150, 330], [1150, 520], [1150, 710]];
