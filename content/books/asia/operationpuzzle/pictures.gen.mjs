// The pictures that the tiles cover, each a small place of its own with its animals or things, and the tile.
import { PICTURE, PICTURES, TILE } from './_board.mjs';

const { width: w, height: h } = PICTURE;

const picture = ({ sky, ground, things, bamboo, animal }) => `
  <svg width="${w * 2}" height="${h * 2}" viewBox="${-w / 2} ${-h / 2} ${w} ${h}">
    <clipPath id="frame"><rect x="${-w / 2}" y="${-h / 2}" width="${w}" height="${h}" rx="26"/></clipPath>
    <g clip-path="url(#frame)">
      <rect x="${-w / 2}" y="${-h / 2}" width="${w}" height="${h}" fill="${sky}"/>
      <circle cx="${w / 2 - 70}" cy="${-h / 2 + 60}" r="34" fill="#fff3a0" opacity=".9"/>
      <ellipse cx="-120" cy="-100" rx="70" ry="22" fill="#fff" opacity=".8"/>
      <ellipse cx="0" cy="${h / 2 + 120}" rx="${w}" ry="${h / 2 - 10}" fill="${ground}"/>
      ${bamboo ? `<part name="nature/bamboo" x="110" y="${h / 2}" height="330"/><part name="nature/bamboo" x="190" y="${h / 2}" height="290" color="#9bd263"/>` : ''}
      ${animal ? `<animal name="${animal[0]}" x="${animal[1]}" y="${animal[2]}" size="${animal[3]}"/>` : ''}
      ${things.map(([name, x, y, size]) => `<stock name="${name}" x="${x}" y="${y}" size="${size}" anchor="bottom"/>`).join('')}
    </g>
    <rect x="${-w / 2 + 3}" y="${-h / 2 + 3}" width="${w - 6}" height="${h - 6}" rx="24" fill="none" stroke="{{wood}}" stroke-width="6"/>
  </svg>`;

export default () => ({
  ...Object.fromEntries(Object.entries(PICTURES).map(([name, scene]) => [`${name}.png`, picture(scene)])),
  'tile.png': `<svg width="${TILE.width * 2}" height="${TILE.height * 2}" viewBox="${-TILE.width / 2} ${-TILE.height / 2} ${TILE.width} ${TILE.height}">
    <part name="kit/tile" width="${TILE.width}" height="${TILE.height}" color="#ffcf5a"/></svg>`,
});
