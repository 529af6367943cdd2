   1   24905230012  6 0 1Þâvçta íîmija un ïoti gara nosaukuma daïa, kas neietilps
   2123456823475000  3 0 1Piens 2,5% 1 l "Rîga"                                   
   3    5012    77  1 0 1Ûdens                                                   
