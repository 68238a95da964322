import { BLOCKS, MENU } from './_blocks.mjs';

// Painted wood: a flat colour with a lighter top edge, a few grain lines and a darker rim, on clean alpha so that the
// bodies traced from it fit what is seen.
const shapeOf = ({ name, width: w, height: h }) => {
  switch (name) {
    case 'roof': return `<path d="M${-w / 2} ${h / 2}L0 ${-h / 2}L${w / 2} ${h / 2}Z"/>`;
    case 'arch': return `<path d="M${-w / 2} ${-h / 2}H${w / 2}V${h / 2}H${w / 4}A${w / 4} ${h / 2} 0 0 0 ${-w / 4} ${h / 2}H${-w / 2}Z"/>`;
    case 'wheel': return `<circle r="${w / 2}"/>`;
    default: return `<rect x="${-w / 2}" y="${-h / 2}" width="${w}" height="${h}" rx="8"/>`;
  }
};

const block = (spec) => {
  const { width: w, height: h, color } = spec;
  const shape = shapeOf(spec);
  const grain = Array.from({ length: 3 }, (_, i) =>
    `<path d="M${-w / 2} ${-h / 4 + (i * h) / 4}q${w / 4} 6 ${w / 2} 0t${w / 2} 0" fill="none" stroke="#000" stroke-width="2" opacity=".08"/>`);
  return `
    <svg width="${w}" height="${h}" viewBox="${-w / 2} ${-h / 2} ${w} ${h}">
      <clipPath id="inside">${shape}</clipPath>
      <g fill="${color}">${shape}</g>
      <g clip-path="url(#inside)">
        ${grain.join('')}
        <rect x="${-w / 2}" y="${-h / 2}" width="${w}" height="${Math.min(14, h / 4)}" fill="#fff" opacity=".3"/>
      </g>
      <g fill="none" stroke="#3b3355" stroke-opacity=".35" stroke-width="5" clip-path="url(#inside)">${shape}</g>
    </svg>`;
};

export default () => ({
  'background.jpg': `
    <svg width="1332" height="960">
      <part name="scenery/room" time="day"/>
    </svg>`,
  'menubg.png': `
    <svg width="${MENU.width}" height="${MENU.height}" viewBox="${-MENU.width / 2} ${-MENU.height / 2} ${MENU.width} ${MENU.height}">
      <part name="kit/panel" width="${MENU.width}" height="${MENU.height}"/>
    </svg>`,
  ...Object.fromEntries(BLOCKS.map((spec) => [`${spec.name}.png`, block(spec)])),
});
