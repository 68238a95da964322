import { BIRD, COLOURS, KNOB, REFERENCE, TINTED, TRACK } from './_layout.mjs';
import { CHARACTER } from './_layout.mjs';

export default () => `
  <part name="page/page">
    <part name="page/game" gamemodule="paintandcolor.setcolorwithslider" iterations="5">
      <objects>${COLOURS.map(
        (colour) =>
          `<object left="${REFERENCE[0]}" top="${REFERENCE[1]}" width="${BIRD}" height="${BIRD}" color="${colour}">{{id}}/bird_${colour}.png</object>`,
      ).join('')}</objects>
      <iamgetotint left="${TINTED[0]}" top="${TINTED[1]}" width="${BIRD}" height="${BIRD}">{{id}}/bird.png</iamgetotint>
      <slider top="${TRACK.y}" leftlimit="${TRACK.left}" rightlimit="${TRACK.right}" width="${KNOB}" height="${KNOB}">{{id}}/knob.png</slider>
      <part name="page/checkbutton"/>
      <part name="page/character" animal="jaguar" left="${CHARACTER.x}" top="${CHARACTER.y}" scale="0.06" flip="true"/>
      <part name="page/sounds"/>
    </part>
    <part name="page/progressbar"/>
  </part>`;
