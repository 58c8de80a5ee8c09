// The colours of the interface, shared by its art and its screens.
{
  night: '#090d14',
  panel: '#131b27',
  raised: '#1d2838',
  edge: '#35465e',

  text: '#f2f5f9',
  soft: '#b4c1d3',
  dim: '#7a8aa1',
  ink: '#1b1203',
  white: '#ffffff',
  black: '#000000',

  accent: '#ffa41f',
  good: '#5fd068',
  bad: '#f0483e',
  info: '#45a8f5',
  coin: '#ffd24d',
  diamond: '#6fdcff',
  energy: '#a6e84a',
  arena: '#c58bff',
}
