#pragma once

class QComboBox;
class QWidget;

// The colour box of the classifier cards: the standard colours with a sample each, the value the
// colour as the lists draw it (blue, green, red bytes), 0 (black) for no colour.
QComboBox* KrasuKaste(QWidget* vecaks, const char* vards);
// Shows a stored colour; one that is none of the standard ones is added as its number, so a save
// keeps it.
void LiktKrasu(QComboBox* kaste, int krasa);
int KrasaNoKastes(const QComboBox* kaste);
