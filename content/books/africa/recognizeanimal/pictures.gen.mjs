import { BASE, SPEAKER } from './_layout.mjs';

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
      </part>
    </svg>`,
  'basebutton.png': base,
  'soundbutton.png': `
    <svg width="${SPEAKER.size}" height="${SPEAKER.size}" viewBox="-58 -58 116 116">
      <part name="kit/roundbutton" color="{{orange}}" sign="speaker" scale="1.1"/>
    </svg>`,
});
