// Every kind of block: the size of its body, what it is made of and what it sounds like. `look` names its drawing.
const wood = { look: 'wood', density: 0.7, friction: 0.7, audio: 'wood' };
const ice = { look: 'ice', density: 0.5, friction: 0.3, audio: 'clink' };
const toy = { look: 'toy', density: 0.5, friction: 0.6, audio: 'knock' };
const fixed = { bodytype: 'static', friction: 0.8 };

const post = { width: 30, height: 120 }, beam = { width: 200, height: 26 }, cube = { width: 64, height: 64 };

export const blocks = {
  post: { ...wood, ...post },
  beam: { ...wood, ...beam },
  plank: { ...wood, width: 380, height: 26 },
  icepost: { ...ice, ...post },
  icebeam: { ...ice, ...beam },
  icecube: { ...ice, ...cube },
  red: { ...toy, ...cube, color: '#f0565b', motif: 'heart' },
  yellow: { ...toy, ...cube, color: '#ffc93c', motif: 'star' },
  green: { ...toy, ...cube, color: '#63c74d', motif: 'sparkle' },
  violet: { ...toy, ...cube, color: '#a678e8', motif: 'star' },
  face: { ...toy, look: 'face', width: 110, height: 90, color: '#ff8a3d' },
  domino: { ...toy, look: 'domino', width: 36, height: 170, density: 0.9, color: '#a678e8' },
  rock: { ...fixed, look: 'rock', width: 120, height: 130, audio: 'thud' },
  // Its picture reaches this far above and below its body, for the balloons that carry it.
  raft: { ...fixed, look: 'raft', width: 150, height: 24, margin: 200, audio: 'wood' },
  trampoline: { ...fixed, look: 'trampoline', width: 220, height: 50, friction: 0, bounce: 1, audio: 'boing' },
};

/** A picture overlaps its body a little, so that no gaps show in a stack. */
export const pictureSize = ({ width, height, margin }) =>
  margin ? { width: width + 100, height: height + 2 * margin } : { width: width + 4, height: height + 2 };
