import { CHARACTER, COLOURS, PICTURE, SLOTS } from './_colours.mjs';

export default () => `
  <part name="page/page">
    <part name="page/game" gamemodule="sortandclassify.chooseobjectsbyoneproperty" iterations="6">
      <textstyle left="600" top="290" width="560" font="Nunito-Black" fontsize="84" color="{{ink}}"/>
      <audiobutton left="950" top="290" width="116" height="116">{{id}}/audiobutton.png</audiobutton>
      <objects>
        ${Object.entries(COLOURS).flatMap(([id, { things }]) =>
          things.map((thing) => `<item id="${id}" width="${PICTURE}" height="${PICTURE}">{{id}}/${thing}.png</item>`)).join('')}
      </objects>
      <options>
        ${Object.entries(COLOURS).map(([id, { words }]) => `<option id="${id}" audiofile="colour-${id}.mp3">
          ${Object.entries(words).map(([lang, word]) => `<translation lang="${lang}">${word}</translation>`).join('')}</option>`).join('')}
      </options>
      <itempositions>${SLOTS.map(({ x, y }) => `<position x="${x}" y="${y}"/>`).join('')}</itempositions>
      <part name="page/character" animal="tortuga" left="${CHARACTER.x}" top="${CHARACTER.y}" scale="0.045"/>
      <part name="page/playbutton"/>
      <part name="page/sounds"/>
    </part>
    <part name="page/progressbar"/>
  </part>`;
