import { SEAL, SIZE, THINGS, spellingsOf } from './_objects.mjs';

// Each thing bright against the sky, with a soft light round it that the cut halves carry away.
const thing = (stock) => `
  <svg width="${SIZE}" height="${SIZE}" viewBox="${-SIZE / 2} ${-SIZE / 2} ${SIZE} ${SIZE}">
    <circle r="${SIZE / 2 - 4}" fill="#fff" opacity=".55"/>
    <circle r="${SIZE / 2 - 18}" fill="#fff" opacity=".5"/>
    <stock name="${stock}" size="${SIZE - 50}"/>
  </svg>`;

export default ({ yaml }) => {
  const dictionary = yaml('../../common/dictionary.yaml');
  return {
    'background.jpg': `
      <svg width="1332" height="960">
        <part name="scenery/arctic" time="day" foreground="false">
          <part name="kit/shadow" x="${SEAL.x}" y="${SEAL.y}" width="190"/>
        </part>
      </svg>`,
    'statementbg.png': `
      <svg width="554" height="140" viewBox="-277 -70 554 140">
        <part name="kit/panel" width="540" height="126"/>
      </svg>`,
    // White below the middle: turned with the cut, it shows the half of a picture on one side of the slash.
    'cuttingmask.png': `
      <svg width="300" height="300"><rect width="300" height="300" fill="#000"/><rect y="150" width="300" height="150" fill="#fff"/></svg>`,
    ...Object.fromEntries(THINGS.map((stock) => [`${spellingsOf(dictionary, stock).name}.png`, thing(stock)])),
  };
};
