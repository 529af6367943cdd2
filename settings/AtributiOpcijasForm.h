#pragma once
#include "platform/ui/Form.h"

#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;

// The e-shop exchanges' goods attributes by name with their codes, kept as one text of entries
// "|name:code|" in the order added (|Krāsa:12||Izmērs:7|); an empty text is the empty list.
struct AtributaOpcija {
    QString nosaukums, kods;
    int sakums = 0, garums = 0; // where the entry stands in the text, its "|"s included
};
// The entries read from the start of the text; reading stops where no "|" is left.
std::vector<AtributaOpcija> AtributuOpcijas(const QString& teksts);
// One display line of an entry: the name padded to 52 characters, " | ", the code padded to 5.
QString AtributaRinda(const AtributaOpcija& o);

// "Atribūti un opcijas": edits that list for the settings window, which hands it the text before it is
// shown and takes it back after. Nothing is read or written in the database here.
class TAtributiOpcijas : public ui::Form {
public:
    explicit TAtributiOpcijas(QWidget* owner);

    QString Teksts;
    QListWidget* shList = nullptr;
    QLineEdit *edNosaukums = nullptr, *edKods = nullptr;
    QPushButton *btPievienotAdresi = nullptr, *btDzestAdresi = nullptr, *btClose = nullptr;

    // The list shown anew from the text, the edits emptied.
    void Atjaunot();
    void btPievienotAdresiClick();
    void btDzestAdresiClick();

protected:
    void activated() override { Atjaunot(); }
};
