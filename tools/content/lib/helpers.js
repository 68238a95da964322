// The names that every {{expression}} can use: the kit's colours, colour arithmetic and a little maths.

const channels = (color) => {
  const digits = color.length === 4 ? color.slice(1).replace(/./g, '$&$&') : color.slice(1);
  return [0, 2, 4].map((at) => parseInt(digits.slice(at, at + 2), 16));
};

function mix(from, to, share = 0.5) {
  const target = channels(to);
  const mixed = channels(from).map((value, i) => Math.round(value + (target[i] - value) * share));
  return `#${mixed.map((value) => value.toString(16).padStart(2, '0')).join('')}`;
}

/** random() is 0..1, random(high) 0..high, random(low, high) in between: the same on every build. */
export function seededRandom(seed) {
  let state = seed >>> 0;
  return (low = 1, high) => {
    state = (state + 0x6d2b79f5) >>> 0;
    let bits = Math.imul(state ^ (state >>> 15), state | 1);
    bits ^= bits + Math.imul(bits ^ (bits >>> 7), bits | 61);
    const share = ((bits ^ (bits >>> 14)) >>> 0) / 2 ** 32;
    return high === undefined ? share * low : low + share * (high - low);
  };
}

export const helpers = {
  green: '#63c74d',
  orange: '#ff8a3d',
  blue: '#38b0ec',
  violet: '#a678e8',
  cream: '#fff8e7',
  wood: '#c7813a',
  ink: '#3b3355',
  yellow: '#ffd23f',
  red: '#f0564a',
  mix,
  lighter: (color, share = 0.3) => mix(color, '#ffffff', share),
  darker: (color, share = 0.25) => mix(color, '#1d1440', share),
  sin: (degrees) => Math.sin((degrees * Math.PI) / 180),
  cos: (degrees) => Math.cos((degrees * Math.PI) / 180),
  min: Math.min,
  max: Math.max,
  abs: Math.abs,
  floor: Math.floor,
  round: Math.round,
};
