#pragma once
#include "documents/sanemsana/SanemImporti.h"
#include "platform/db/MemTable.h"
#include "platform/ui/Form.h"

class TMainFormDati;

namespace db {
class Connection;
}
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Dati no Mirdex faila pēc grupas": each group of a Mirdex file mapped to a base goods item with a
// purchase price, then the file's records received into the current waybill. The list is kept in
// NoMirdexSaraksts.cds in the user's report folder, so a mapping survives the window.
class TNoMirdexGrupa : public ui::Form {
public:
    TNoMirdexGrupa(QWidget* owner, TMainFormDati& dati);
    ~TNoMirdexGrupa() override;
    TMainFormDati& Sesija;
    // Before each showing: the waybill that takes the lines.
    void Sagatavot(db::Connection& c, int pavadzime);
    void btMirdexClick();
    // Replaces the list with the file's groups; false (with the message) when the file is missing or bad.
    bool btIelasitGrupasClick();
    // The base goods of the current row, picked from the goods window.
    void IzveletiesPreci();
    // Writes the lines; false (with the message) when refused. A save empties the list.
    bool btSaveClick();
    std::vector<MirdexGrupa> Grupas() const;
    QString SarakstaFails() const;

    QLineEdit *edMirdex = nullptr, *edValuta = nullptr;
    QPushButton *btMirdex = nullptr, *btIelasitGrupas = nullptr, *btSave = nullptr, *btClose = nullptr;
    QTableWidget* grdGrupas = nullptr;
    db::MemTable cdsSaraksts;
    int Rindas = 0; // lines written by the last save

private:
    void radit();
    void saglabatSarakstu();
    db::Connection* m_c = nullptr;
    int m_pavadzime = 0;
    bool m_radu = false;
};

TNoMirdexGrupa* GetNoMirdexGrupa(QWidget* owner, TMainFormDati& dati);
extern TNoMirdexGrupa* NoMirdexGrupa;
