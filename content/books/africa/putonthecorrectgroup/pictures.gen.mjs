import { HABITATS, WINDOW } from './_habitats.mjs';

// A window on the habitat, framed like a picture that can be picked, at twice its size in pixels.
const { width, height } = WINDOW;
const window = (habitat) => `
  <svg width="${width * 2}" height="${height * 2}" viewBox="0 0 ${width} ${height}">
    <clipPath id="round"><rect x="8" y="8" width="${width - 16}" height="${height - 22}" rx="28"/></clipPath>
    <rect x="4" y="14" width="${width - 8}" height="${height - 16}" rx="32" fill="{{ink}}" opacity=".22"/>
    <rect x="4" y="4" width="${width - 8}" height="${height - 14}" rx="32" fill="{{cream}}" stroke="{{wood}}" stroke-width="6"/>
    <g clip-path="url(#round)">
      <g transform="translate(8 8) scale(${(width - 16) / 1332} ${(height - 22) / 960})">
        <part name="/resource/album/_habitat" of="${habitat}" foreground="false"/>
      </g>
    </g>
  </svg>`;

export default () => Object.fromEntries(HABITATS.map((habitat) => [`${habitat}.png`, window(habitat)]));
