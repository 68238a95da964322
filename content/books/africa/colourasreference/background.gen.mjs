// The oasis in the morning, with a board for the drawing and the palette, and the small board of the picture to copy.
import { DRAWING, REFERENCE_PANEL } from './_layout.mjs';

const side = REFERENCE_PANEL.size;

export default () => ({
  'background.jpg': `
    <svg width="1332" height="960">
      <part name="scenery/oasis" time="morning">
        <part name="kit/shadow" x="215" y="846" width="300"/>
        <part name="kit/panel" x="${DRAWING.x}" y="${DRAWING.y}" width="${DRAWING.size + 50}" height="${DRAWING.size + 50}"/>
        <part name="kit/panel" x="1151" y="447" width="250" height="460" border="12" radius="40" color="#fdf1d6"/>
      </part>
    </svg>`,
  // Under the picture to copy, and only when there is one.
  'board.png': `
    <svg width="${side}" height="${side}" viewBox="${-side / 2} ${-side / 2} ${side} ${side}">
      <part name="kit/panel" width="${side}" height="${side}" border="12" radius="30" color="#ffffff"/>
    </svg>`,
});
