// An oak wood's glade, with the board on which the shapes are traced, where the page puts them.
import { BOARD } from './_scene.mjs';

export default () => ({
  'background.jpg': `<svg width="1332" height="960">
    <part name="scenery/oakwood" time="morning">
      <part name="kit/shadow" x="${BOARD.x}" y="${BOARD.y + BOARD.height / 2 + 22}" width="${BOARD.width - 60}" height="40"/>
      <part name="kit/panel" x="${BOARD.x}" y="${BOARD.y}" width="${BOARD.width}" height="${BOARD.height}" border="18"/>
      <part name="nature/log" x="128" y="872" scale=".9"/>
    </part>
  </svg>`,
});
