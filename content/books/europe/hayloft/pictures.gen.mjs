import { BOARD, THINGS, height, width } from './_board.mjs';

// The loft's floor of planks with a square of straw under every cell, in a frame of beams.
const loft = () => {
  const left = BOARD.x - width / 2, top = BOARD.y - height / 2;
  const cells = [];
  for (let row = 0; row < BOARD.rows; ++row)
    for (let column = 0; column < BOARD.columns; ++column)
      cells.push(`<part name="kit/box" x="${left + BOARD.size * (column + 0.5)}" y="${top + BOARD.size * (row + 0.5)}"
        width="${BOARD.size - 8}" height="${BOARD.size - 8}" radius="18" fill="${(row + column) % 2 ? '#f6dc84' : '#f1cf6a'}"/>`);
  const planks = Array.from({ length: BOARD.rows * 2 }, (_, i) =>
    `<path d="M${left - 12} ${top - 12 + ((height + 24) * (i + 1)) / (BOARD.rows * 2 + 1)}h${width + 24}" stroke="#d9a35e" stroke-width="3"/>`);
  return `
    <part name="kit/shadow" x="${BOARD.x}" y="${BOARD.y + height / 2 + 38}" width="${width + 90}" height="60"/>
    <part name="kit/box" x="${BOARD.x}" y="${BOARD.y + 6}" width="${width + 60}" height="${height + 60}" radius="34" fill="#6e3f1f"/>
    <part name="kit/box" x="${BOARD.x}" y="${BOARD.y}" width="${width + 60}" height="${height + 60}" radius="34" fill="#b8652f"/>
    <part name="kit/box" x="${BOARD.x}" y="${BOARD.y}" width="${width + 24}" height="${height + 24}" radius="22" fill="#e9b872"/>
    ${planks.join('')}
    ${cells.join('')}
    <repeat count="90"><path d="M{{${left} + random(0, ${width})}} {{${top} + random(0, ${height})}}l{{random(-14, 14)}} {{random(-5, 5)}}" stroke="#d8a93c" stroke-width="2.5" stroke-linecap="round"/></repeat>`;
};

const thing = (name) => `
  <svg width="${BOARD.size}" height="${BOARD.size}" viewBox="-47 -47 94 94">
    <ellipse cy="30" rx="28" ry="8" fill="#a8752c" opacity=".35"/>
    <stock name="${name}" y="34" size="74" anchor="bottom"/>
  </svg>`;

const clock = `
  <svg width="250" height="112" viewBox="-125 -56 250 112">
    <part name="kit/box" y="5" width="240" height="100" radius="50" fill="#6e3f1f" opacity=".45"/>
    <part name="kit/box" width="240" height="100" radius="50" fill="#fff8e7" stroke="#c7813a" stroke-width="8"/>
    <g transform="translate(-78 0)">
      <circle r="34" fill="#38b0ec" stroke="#1f7fb0" stroke-width="6"/><circle r="24" fill="#fff"/>
      <path d="M0-16V0L11 7" fill="none" stroke="#3b3355" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>
    </g>
  </svg>`;

export default () => ({
  'background.jpg': `
    <svg width="1332" height="960">
      <part name="scenery/farm" time="morning" flip="true">
        <part name="nature/haybale" x="1235" y="790" scale="1.1"/>
        <part name="nature/haybale" x="1180" y="840" scale=".9"/>
        ${loft()}
        <part name="kit/shadow" x="150" y="852" width="236"/>
      </part>
    </svg>`,
  'boardmask.png': `<svg width="${width}" height="${height}"><rect width="${width}" height="${height}" fill="#fff"/></svg>`,
  'timebg.png': clock,
  'scorebg.png': clock,
  ...Object.fromEntries(THINGS.map((name, i) => [`gem${i + 1}.png`, thing(name)])),
});
