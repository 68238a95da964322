import { BALL, BASKET, BASKETS, CHARACTER, COLOURS } from './_layout.mjs';

const basket = (tag, [x, y]) =>
  `<${tag} left="${x}" top="${y}" width="${BASKET.width}" height="${BASKET.height}">{{id}}/basket.png</${tag}>`;

export default () => `
  <part name="page/page">
    <part name="page/game" gamemodule="paintandcolor.classifyfallingobjects"
          actions="onLoad:(startGame);gameCompleted:(notifyProgManager);startgame:(reset,[progress]);gameOk:(update,[progress]);gameIterationOK:(update,[progress])">
      ${basket('leftbasket', BASKETS[0])}
      ${basket('rightbasket', BASKETS[1])}
      <colors values="${COLOURS.join(',')}"/>
      <object width="${BALL}" height="${BALL}">{{id}}/ball.png</object>
      <shine width="${BALL}" height="${BALL}">{{id}}/shine.png</shine>
      <puzzles>
        <puzzle objectstofinish="8" objectspeed="6000" mincreationtime="1700" maxcreationtime="2600"/>
      </puzzles>
      <part name="page/playbutton"/>
      <part name="page/character" animal="cangrejo" left="${CHARACTER.x}" top="${CHARACTER.y}" scale="0.055"/>
      <part name="page/sounds"/>
    </part>
    <!-- Beside the middle, where the pictures fall in from above. -->
    <item type="progressbar" id="progress" left="1010" fromdevicetop="150"/>
  </part>`;
