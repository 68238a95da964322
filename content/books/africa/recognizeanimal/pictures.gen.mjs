import { BASE, ICON, PLACES, SPEAKER } from './_layout.mjs';

// A tree stump at each place, on which a drum stands when an animal shows itself there: a place left empty in a
// round is a stump without its drum, and not a gap.
const stump = ({ x, y }) => {
  const [top, foot] = [y + 40, y + 170];
  return `
    <part name="kit/shadow" x="${x}" y="${foot}" width="230"/>
    <path d="M${x - 66} ${top}H${x + 66}Q${x + 62} ${foot - 40} ${x + 92} ${foot - 4}Q${x} ${foot + 18} ${x - 92} ${foot - 4}Q${x - 62} ${foot - 40} ${x - 66} ${top}Z" fill="{{wood}}"/>
    <path d="M${x + 30} ${top}H${x + 66}Q${x + 62} ${foot - 40} ${x + 92} ${foot - 4}Q${x + 66} ${foot + 6} ${x + 40} ${foot + 6}Q${x + 26} ${foot - 60} ${x + 30} ${top}Z" fill="{{darker(wood)}}"/>
    <path d="M${x - 40} ${top + 30}V${top + 80}M${x - 8} ${top + 62}V${foot - 16}" stroke="{{darker(wood)}}" stroke-width="6" stroke-linecap="round"/>
    <ellipse cx="${x}" cy="${top}" rx="66" ry="18" fill="#f5d9a4" stroke="{{darker(wood)}}" stroke-width="5"/>
    <ellipse cx="${x}" cy="${top}" rx="36" ry="9" fill="none" stroke="{{wood}}" stroke-width="4"/>`;
};

// A round drum skin on which each animal shows itself, framed in wood.
const base = `
  <svg width="${BASE.width}" height="${BASE.height}" viewBox="${-BASE.width / 2} ${-BASE.height / 2} ${BASE.width} ${BASE.height}">
    <circle cy="8" r="108" fill="#3b3355" opacity=".2"/>
    <circle r="110" fill="#b8652f"/><circle r="98" fill="#e9b872"/>
    <circle cx="-11" cy="-11" r="88" fill="#fff8e7"/>
  </svg>`;

export default () => ({
  'background.jpg': `
    <svg width="1332" height="960">
      <part name="scenery/savanna" time="sunset" foreground="false">
        <part name="kit/shadow" x="${SPEAKER.x}" y="${SPEAKER.y + 118}" width="200" height="36"/>
        ${PLACES.map(stump).join('')}
      </part>
    </svg>`,
  'basebutton.png': base,
  // The animal's tile, cut round to lie within the drum's skin.
  'iconmask.png': `
    <svg width="${ICON}" height="${ICON}"><rect width="${ICON}" height="${ICON}" fill="#000"/>
      <circle cx="${ICON / 2}" cy="${ICON / 2}" r="${ICON / 2 - 1}" fill="#fff"/></svg>`,
  'soundbutton.png': `
    <svg width="${SPEAKER.size}" height="${SPEAKER.size}" viewBox="-58 -58 116 116">
      <part name="kit/roundbutton" color="{{orange}}" sign="speaker" scale="1.1"/>
    </svg>`,
});
