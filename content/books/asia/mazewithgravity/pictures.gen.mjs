import { BALL, GOAL, PAIRS, PITCH, WALL } from './_maze.mjs';

// A bamboo cane, as long as a cell and one thickness more, so that canes that meet cover each other's ends.
const cane = () => {
  const length = PITCH + WALL;
  const nodes = [0.2, 0.5, 0.8].map((at) => `<rect x="${-length / 2 + length * at - 2}" y="${-WALL / 2 + 2}" width="4" height="${WALL - 4}" rx="2" fill="#4f8a2f"/>`);
  return `
    <svg width="${2 * length}" height="${2 * WALL}" viewBox="${-length / 2} ${-WALL / 2} ${length} ${WALL}">
      <rect x="${-length / 2}" y="${-WALL / 2}" width="${length}" height="${WALL}" rx="${WALL / 2}" fill="#5f9f36"/>
      <rect x="${-length / 2 + 2}" y="${-WALL / 2 + 2}" width="${length - 4}" height="${WALL - 8}" rx="${WALL / 2 - 2}" fill="#8fd05a"/>
      <rect x="${-length / 2 + 10}" y="${-WALL / 2 + 5}" width="${length - 20}" height="4" rx="2" fill="#d6f5a8" opacity=".8"/>
      ${nodes.join('')}
    </svg>`;
};

// A tile of pale wood.
const cell = `
  <svg width="${2 * PITCH}" height="${2 * PITCH}" viewBox="${-PITCH / 2} ${-PITCH / 2} ${PITCH} ${PITCH}">
    <rect x="${-PITCH / 2}" y="${-PITCH / 2}" width="${PITCH}" height="${PITCH}" fill="#f3d9a4"/>
    <path d="M-60-30Q-20-36 20-28T60-32M-60 8Q-14 2 24 10T60 6M-60 40Q-24 34 12 42T60 38" fill="none" stroke="#e2bf7e" stroke-width="3"/>
  </svg>`;

const ball = ([face, , color]) => `
  <svg width="${2 * BALL}" height="${2 * BALL}" viewBox="-50 -50 100 100">
    <circle r="48" fill="${color}" stroke="#3b3355" stroke-opacity=".35" stroke-width="3"/>
    <circle cx="-16" cy="-20" r="12" fill="#fff" opacity=".7"/>
    <stock name="${face}" size="74"/>
  </svg>`;

const goal = ([, food]) => `
  <svg width="${2 * GOAL}" height="${2 * GOAL}" viewBox="-50 -50 100 100">
    <circle r="46" fill="#ffe36e" opacity=".55"/>
    <circle r="36" fill="#fff8e7" stroke="#c7813a" stroke-width="5"/>
    <stock name="${food}" size="58"/>
    <part name="kit/sparkle" x="-34" y="-34" size="20" color="#fff"/>
  </svg>`;

export default () => ({
  'background.jpg': `
    <svg width="1332" height="960">
      <part name="./_place"/>
    </svg>`,
  'wall.png': cane(),
  'cell.png': cell,
  ...Object.fromEntries(PAIRS.map((pair) => [`ball-${pair[0]}.png`, ball(pair)])),
  ...Object.fromEntries(PAIRS.map((pair) => [`goal-${pair[1]}.png`, goal(pair)])),
});
