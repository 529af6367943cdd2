#pragma once
#include "platform/ui/Form.h"
#include <QMap>

class TMainFormDati;

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
struct PrecesKarte;

// "Zovade komentārs eksportam uz E-veikalu un META dati": the goods item's web comments in five
// languages, its META texts and web minimum. Works on the goods window's open card (Karte): the
// boxes show the card's values and hand them back to it on closing, so the card's save stores them.
class TE_Coment : public ui::Form {
public:
    TE_Coment(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;

    PrecesKarte* Karte = nullptr;
    void btKopetClick();

    QTabWidget* Lapas = nullptr;
    QMap<QString, QPlainTextEdit*> Komentari;
    QMap<QString, QLineEdit*> Lauki; // WWW_META_DESCRIPTION, WWW_META_KEYWORD, WWW_MINIMUMS
    QPushButton *btAizvert = nullptr, *btKopet = nullptr;

protected:
    void created() override;
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
};
