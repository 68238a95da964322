// The river: where its lanes of leaves run, where the frog starts and comes ashore, and how fast the leaves drift.
// The scene hands these to the game, and the background paints the water and the banks round the same numbers.
export const RIVER = {
  speed: 6, // units a frame
  reach: 130, // from a leaf's middle, within which the frog lands on it
  wrapLeft: -70,
  wrapRight: 1443,
  leaves: 5, // a lane
  firstX: 140,
  spacing: 280,
  jitter: 24,
  feet: 14, // below a leaf's middle, where the frog's feet rest on it
  seconds: 90,
  maximum: 10, // of the sums and the numbers on the leaves
  lanes: [
    { top: 520, scale: 0.7, direction: 1 },
    { top: 610, scale: 0.8, direction: -1 },
    { top: 720, scale: 0.9, direction: 1 },
  ],
};

// The frog's feet on the stone of the far bank, and where they come down on the near one.
export const HOME = { x: 666, y: 446, scale: 0.036 };
export const FAR_BANK = 846;
// The water, from under the far bank to the edge of the near one.
export const WATER = { top: 462, bottom: 792 };
export const CHEST = { x: 1200, y: 818, scale: 0.27 };
