// The bundled fonts: their names in the resource directory, and where their packages keep them.
import path from 'node:path';
import { toolsRoot } from './content.js';

const packaged = (file) => path.join(toolsRoot, 'node_modules/@expo-google-fonts', file);

export const fontFiles = {
  'Lobster.ttf': packaged('lobster/400Regular/Lobster_400Regular.ttf'),
  'Nunito-SemiBold.ttf': packaged('nunito/600SemiBold/Nunito_600SemiBold.ttf'),
  'Nunito-Bold.ttf': packaged('nunito/700Bold/Nunito_700Bold.ttf'),
  'Nunito-ExtraBold.ttf': packaged('nunito/800ExtraBold/Nunito_800ExtraBold.ttf'),
  'Nunito-Black.ttf': packaged('nunito/900Black/Nunito_900Black.ttf'),
  'PressStart2P.ttf': packaged('press-start-2p/400Regular/PressStart2P_400Regular.ttf'),
};
