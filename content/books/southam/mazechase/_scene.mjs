// The page of the maze chase. Its board comes from _board.mjs, as the background's hedges do.
import { boardXml } from './_board.mjs';

export default () => `
<part name="page/page">
  <item type="image" id="livesboard" left="1120" fromdevicetop="184" width="305" height="96">{{id}}/livesbg.png</item>
  <part name="page/game" gamemodule="arcade.pacman" rewardid="jaguar">
    ${boardXml()}
    <part name="page/playbutton"/>
    <part name="page/cardglow"/>
    <part name="page/sounds" common="startgame=levelup taketree=progressok losetree=thud takecard">
      <file id="move">{{id}}/pawstep.mp3</file>
      <file id="death">{{id}}/honk.mp3</file>
    </part>
  </part>
</part>`;
