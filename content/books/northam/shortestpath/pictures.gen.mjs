import { RACER, RACERS } from './_race.mjs';

// Each racer on its feet, facing the way it runs, on a round of light that keeps it clear of the lines beneath.
const racer = (name) => `
  <svg width="${RACER.width}" height="${RACER.height}" viewBox="-56 -56 112 112">
    <circle r="54" fill="#fff" opacity=".85"/>
    <circle r="54" fill="none" stroke="#3b3355" stroke-width="3" opacity=".25"/>
    <animal name="${name}" y="44" size="92" width="100" flip="true"/>
  </svg>`;

export default () => ({
  'background.jpg': `
    <svg width="1332" height="960">
      <part name="scenery/snowpeaks" time="morning" foreground="false"/>
    </svg>`,
  ...Object.fromEntries(RACERS.map((name) => [`${name}.png`, racer(name)])),
});
