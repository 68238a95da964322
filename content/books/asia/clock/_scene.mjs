import { FACE, HAND, LABEL } from './_clock.mjs';

export default () => `
<part name="page/page">
  <item type="image" id="labelboard" left="${LABEL.x}" top="${LABEL.y}" width="300" height="150">{{id}}/labelboard.png</item>
  <part name="page/game" gamemodule="time.clock" rewardid="gallo">
    <hourshand left="${FACE.x}" top="${FACE.y - HAND.height / 2}" width="${HAND.width}" height="${HAND.height}">{{id}}/hourshand.png</hourshand>
    <clockdot left="${FACE.x}" top="${FACE.y}" width="64" height="64">{{id}}/clockdot.png</clockdot>
    <timelabel left="${LABEL.x}" top="${LABEL.y + 4}" width="0" font="Nunito-Black" fontsize="92" color="{{ink}}"/>
    <voices>{{id}}/speech/</voices>
    <checkbutton left="${LABEL.x}" top="560" width="150" height="150">checkbutton.png</checkbutton>
    <part name="page/character" animal="gallo" left="180" top="850" scale="0.08" flip="true"/>
    <part name="page/playbutton"/>
    <part name="page/sounds" common="clac"/>
  </part>
  <part name="page/progressbar"/>
</part>`;
