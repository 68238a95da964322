import { HABITATS, PLACES, STANDING, WINDOW } from './_habitats.mjs';

export default () => `
  <part name="page/page">
    <part name="page/game" gamemodule="sortandclassify.putonthecorrectgroup" rewardid="gorila" iterations="5">
      <positions>${PLACES.map(([x, y]) => `<pos x="${x}" y="${y}"/>`).join('')}</positions>
      <groups>${HABITATS.map(
        (habitat) => `<group type="image" id="${habitat}" width="${WINDOW.width}" height="${WINDOW.height}">{{id}}/${habitat}.png</group>`,
      ).join('')}</groups>
      <originalposition x="${STANDING[0]}" y="${STANDING[1]}"/>
      <part name="page/sounds"/>
    </part>
    <part name="page/progressbar"/>
  </part>`;
