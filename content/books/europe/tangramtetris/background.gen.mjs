// A glade in the oak wood at the end of the day. The board lies on a wooden tray whose dark felt shows through its
// holes; the pieces wait on a blue-grey board on an easel to the right, light enough for the dark pieces and dark enough
// for the pale ones.
import { BOARD, TRAY } from './_tetrominoes.mjs';

const width = BOARD.columns * BOARD.cell, height = BOARD.rows * BOARD.cell;
const left = BOARD.x - width / 2, top = BOARD.y - height / 2;
const rim = 22;
const xs = TRAY.map(([x]) => x), ys = TRAY.map(([, y]) => y);
const shelf = { left: Math.min(...xs) - 112, right: Math.max(...xs) + 112, top: Math.min(...ys) - 130, bottom: Math.max(...ys) + 125 };

export default () => ({
  'background.jpg': `
<svg width="1332" height="960">
  <part name="scenery/oakwood" time="sunset" foreground="false">
    <part name="kit/shadow" x="${BOARD.x}" y="${top + height + rim + 40}" width="${width + 120}" height="46"/>
    <rect x="${left - rim + 8}" y="${top - rim + 12}" width="${width + 2 * rim}" height="${height + 2 * rim}" rx="34" fill="#3b3355" opacity=".25"/>
    <rect x="${left - rim}" y="${top - rim}" width="${width + 2 * rim}" height="${height + 2 * rim}" rx="34" fill="{{darker(wood, .25)}}"/>
    <rect x="${left - rim}" y="${top - rim - 6}" width="${width + 2 * rim}" height="${height + 2 * rim}" rx="34" fill="{{wood}}"/>
    <rect x="${left - 4}" y="${top - 4}" width="${width + 8}" height="${height + 8}" rx="16" fill="#4a3f63"/>
    <rect x="${left - 4}" y="${top - 4}" width="${width + 8}" height="16" rx="8" fill="#3b3355" opacity=".5"/>

    <path d="M${shelf.left + 60} ${shelf.bottom}L${shelf.left + 20} 900M${shelf.right - 60} ${shelf.bottom}L${shelf.right - 20} 900"
          stroke="{{darker(wood, .25)}}" stroke-width="20" stroke-linecap="round"/>
    <part name="kit/shadow" x="${(shelf.left + shelf.right) / 2}" y="905" width="${shelf.right - shelf.left}" height="34"/>
    <rect x="${shelf.left + 8}" y="${shelf.top + 12}" width="${shelf.right - shelf.left}" height="${shelf.bottom - shelf.top}" rx="40" fill="#3b3355" opacity=".22"/>
    <rect x="${shelf.left}" y="${shelf.top}" width="${shelf.right - shelf.left}" height="${shelf.bottom - shelf.top}" rx="40" fill="{{wood}}"/>
    <linearGradient id="felt" x2="0" y2="1"><stop stop-color="#9cc1d2"/><stop offset="1" stop-color="#86abbd"/></linearGradient>
    <rect x="${shelf.left + 14}" y="${shelf.top + 14}" width="${shelf.right - shelf.left - 28}" height="${shelf.bottom - shelf.top - 28}" rx="30" fill="url(#felt)"/>
    <g fill="#ffffff" opacity=".2">
      <repeat count="24"><circle cx="{{random(${shelf.left + 40}, ${shelf.right - 40})}}" cy="{{random(${shelf.top + 40}, ${shelf.bottom - 40})}}" r="{{random(4, 11)}}"/></repeat>
    </g>
    <rect x="${shelf.left + 14}" y="${shelf.top + 14}" width="${shelf.right - shelf.left - 28}" height="14" rx="7" fill="#3b3355" opacity=".18"/>
  </part>
</svg>`,
});
