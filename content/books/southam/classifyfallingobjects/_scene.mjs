import { BASKETS, CHARACTER, FRUIT, FRUITS, SHOWN_ABOVE } from './_layout.mjs';

export default () => `
  <part name="page/page">
    <part name="page/game" gamemodule="sortandclassify.classifyfallingobjects"
          actions="onLoad:(startGame);gameCompleted:(notifyProgManager);startgame:(reset,[progress]);gameOk:(update,[progress]);gameIterationOK:(update,[progress])">
      <leftbasket left="${BASKETS[0][0]}" top="${BASKETS[0][1] - SHOWN_ABOVE}"/>
      <rightbasket left="${BASKETS[1][0]}" top="${BASKETS[1][1] - SHOWN_ABOVE}"/>
      <objects>${FRUITS.map((fruit) => `<object width="${FRUIT}" height="${FRUIT}">{{id}}/${fruit}.png</object>`).join('')}</objects>
      <puzzles>
        <puzzle objectstofinish="8" objectspeed="6000" mincreationtime="1700" maxcreationtime="2600"/>
      </puzzles>
      <part name="page/playbutton"/>
      <part name="page/character" animal="mono" left="${CHARACTER.x}" top="${CHARACTER.y}" scale="0.05"/>
      <part name="page/sounds"/>
    </part>
    <!-- Beside the middle, where the pictures fall in from above. -->
    <item type="progressbar" id="progress" left="1010" fromdevicetop="150"/>
  </part>`;
