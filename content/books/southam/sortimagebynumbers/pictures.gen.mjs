import { BOX, PICTURE, SCENES } from './_strips.mjs';

const { width: W, height: H } = PICTURE;
// The scenery is drawn for the whole page, so the picture shows a part of it, off its middle, so that the
// picture's two sides do not look alike.
const SCALE = 0.85;
const SHIFT = { rainforest: -80, waterfall: -200, andes: -120 };

const scene = ({ place, time, animals, things }) => `
  <svg width="${W}" height="${H}">
    <g transform="translate(${SHIFT[place]} ${H - 960 * SCALE + 60}) scale(${SCALE})">
      <part name="scenery/${place}" time="${time}" foreground="false"/>
    </g>
    ${things.map(([name, x, y, size]) => `<stock name="${name}" x="${x}" y="${y}" size="${size}"/>`).join('')}
    ${animals.map(([name, x, y, size], i) => `<animal name="${name}" x="${x}" y="${y}" size="${size}" flip="${i % 2 === 1}"/>`).join('')}
  </svg>`;

// White where a strip shows: a picture's own size, squeezed to a strip's width by the game. The small margins leave
// a seam between neighbouring strips.
const mask = `
  <svg width="${W}" height="${H}">
    <rect width="${W}" height="${H}" fill="#000"/>
    <rect x="4" y="4" width="${W - 8}" height="${H - 8}" rx="60" ry="16" fill="#fff"/>
  </svg>`;

const box = `
  <svg width="${BOX * 2}" height="${BOX * 2}" viewBox="${-BOX / 2} ${-BOX / 2} ${BOX} ${BOX}">
    <part name="kit/tile" width="${BOX - 6}" height="${BOX - 6}" color="{{cream}}"/>
  </svg>`;

export default () => ({
  ...Object.fromEntries(Object.entries(SCENES).map(([name, description]) => [`${name}.jpg`, scene(description)])),
  'mask.png': mask,
  'box.png': box,
});
