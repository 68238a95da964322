// What the scenery and the game agree on: where each layer's bushes, rocks and trees stand, and so where its
// animals hide, peep out and fly. Feet positions, in the units of the 1332 x 960 page.
export const LAYERS = [
  {
    file: 'middle.png',
    top: 260, // the layers are cut to what they hold, which is quicker to load
    scale: 0.06,
    animals: ['LION', 'ZEBRA', 'GIRAFFE', 'ELEPHANT', 'OWL', 'SWAN'],
    bushes: [{ x: 380, y: 604 }, { x: 950, y: 604 }],
    trees: [{ x: 150, y: 604 }, { x: 1190, y: 604 }],
    places: [
      { hide: [380, 632], show: [540, 594] },
      { hide: [950, 632], show: [790, 594] },
      { hide: [170, 340], show: [1170, 340], type: 'flying' },
      { hide: [1170, 440], show: [170, 436], type: 'flying' },
    ],
  },
  {
    file: 'near.png',
    top: 640,
    scale: 0.078,
    animals: ['LION', 'ZEBRA', 'GIRAFFE', 'ELEPHANT'],
    rocks: [{ x: 250, y: 872 }, { x: 1090, y: 872 }],
    places: [
      { hide: [250, 842], show: [490, 846] },
      { hide: [1090, 842], show: [850, 846] },
    ],
  },
];

// Where the photos of the first rounds are pinned, clear of the control bar; the last round lays them all out.
export const PINS = [760, 880, 1000, 1120].map((x, i) => ({ x, y: 200 + (i % 2) * 14, scale: 0.36 }));
