// The letters to find, and which of their mirror images are no other letter, so that they may stand beside them.
const LATIN = { h: 'EFGJKLNPRSZ', v: 'FGJLR', plain: 'AHMOTUVWXY' };
const CYRILLIC = { h: 'БГЕЗКРЧЯЬ', v: 'ГЧ', plain: 'АЖМОТФХШ' };
const PUZZLES = [[2, 3, 50], [2, 3, 70], [3, 4, 40], [2, 4, 60], [3, 3, 50], [2, 3, 30]];

const letterOf = (letter, { h, v }, audio) =>
  `<letter text="${letter}"${h.includes(letter) ? ' fliphorizontal="true"' : ''}${v.includes(letter) ? ' flipvertical="true"' : ''}` +
  `${audio ? ` audiofile="a_${letter.charCodeAt(0) - 64}.mp3"` : ''}/>`;
const lettersOf = (set, audio) => [...new Set([...set.h, ...set.plain])].map((letter) => letterOf(letter, set, audio)).join('');

export default () => `
<part name="page/page">
  <part name="page/game" gamemodule="language.findthem" iterations="6" random="1">
    <positions>
      <repeat each="430 630"><repeat each="170 352 534 716" as="x"><position x="{{x}}" y="{{item}}"/></repeat></repeat>
    </positions>
    <statement left="1090" top="444" width="260" font="Nunito-Black" fontsize="180" color="{{ink}}"/>
    <option>
      <image left="0" top="0" width="160" height="160">{{id}}/button.png</image>
      <textstyle left="0" top="-6" width="150" font="Nunito-Black" fontsize="104" color="{{ink}}"/>
    </option>
    <foundmark left="0" top="0" width="62" height="62">{{id}}/found.png</foundmark>
    <letters colors="#e8501f,#2f7fd1,#8a4fc9,#2e9e3f,#d6336c">${lettersOf(LATIN, true)}</letters>
    <lettersru>${lettersOf(CYRILLIC, false)}</lettersru>
    <puzzles>${PUZZLES.map(([least, most, friendly]) =>
      `<puzzle mincorrectanswers="${least}" maxcorrectanswers="${most}" friendlyfactor="${friendly}"/>`).join('')}</puzzles>
    <part name="page/character" animal="elefante" left="1150" top="846" scale="0.06" flip="true"/>
    <part name="page/playbutton"/>
    <part name="page/sounds" common="tap iterationok"/>
  </part>
  <part name="page/progressbar"/>
</part>`;
