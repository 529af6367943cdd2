#pragma once
#include "platform/db/Condition.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Form.h"

class TMainFormDati;

#include <QDate>
#include <QHash>
#include <QPair>
#include <memory>
#include <vector>

class QDateEdit;
class QPushButton;
namespace ui {
class Grid;
}

// What the sales-and-returns list reads: the period and the selection dialog's conditions on bare
// columns (ISNODALA of the document header, ISPRGRUPA, ISPRKLIENT the goods' supplier, ISPRECE and
// N_KLPREC.ISPAPILDGRUP1..3). The sales branches take the whole selection, the returns branches and
// the figures of a row the departments alone.
struct RealizUnAtgrAtlase {
    QDate no, lidz;
    db::Condition nodalas, grupas, piegadataji, preces, papild1, papild2, papild3;
};

struct RealizUnAtgrPrece {
    qint64 isn = 0;
    QString nosaukums;
};

// The figures of every client row at once: amounts per client and unit, sold quantities per client,
// unit and goods item, returned ones per client and goods item over all its units.
struct RealizUnAtgrSkaitli {
    QHash<QPair<qint64, qint64>, double> pardots, atgriezts;
    QHash<QPair<qint64, qint64>, QHash<qint64, double>> izrakstits; // (client, unit) -> goods -> quantity
    QHash<qint64, QHash<qint64, double>> atgrieztsPrecei;           // client -> goods -> quantity
};

// The goods sold (under the selection) or returned in the period, by name and key.
std::vector<RealizUnAtgrPrece> RealizUnAtgrPreces(db::Connection& c, const RealizUnAtgrAtlase& a);
// The client list's statement: one row per client and structural unit (0 for none) of the period's
// sales (under the selection) and returns, by client name and unit.
QString RealizUnAtgrKlientuSql(const RealizUnAtgrAtlase& a);
void RealizUnAtgrParametri(db::DataSet& ds, const RealizUnAtgrAtlase& a);
// With the goods list read for the same selection: when that names departments alone, the figures keep
// the lines of the listed goods instead of reading each line's goods card to know its goods.
RealizUnAtgrSkaitli RealizUnAtgrLasitSkaitlus(db::Connection& c, const RealizUnAtgrAtlase& a,
                                              const std::vector<RealizUnAtgrPrece>* preces = nullptr);
// Every statement, for plan checks.
QStringList RealizUnAtgrVaicajumi(const RealizUnAtgrAtlase& a);

// "Realizācija un atgriezts pa precēm": each client and structural unit with its sales and returns
// without VAT and, per goods item, the quantities sold, returned and their difference. The goods
// columns are made anew by every "Atjaunot".
class TRealizUnAtgrPaPrece : public ui::Form {
public:
    // the session the window works on, handed by its opener
    TMainFormDati& Sesija;
    TRealizUnAtgrPaPrece(QWidget* owner, TMainFormDati& dati);
    // The list goes first: its listener clears the figures of the row shown, which must still be there.
    ~TRealizUnAtgrPaPrece() override;

    void VeidotSarakstu();
    void btAtlaseClick();

    QDateEdit *DatumsNo = nullptr, *DatumsLidz = nullptr;
    QPushButton *btAtlase = nullptr, *btRefresh = nullptr, *btClose = nullptr;
    ui::Grid* grdSaraksts = nullptr;
    std::unique_ptr<db::DataSet> qSaraksts;

private:
    void rekinat(db::DataSet& ds);
    // The cell of a goods column in a row: the column's key is the goods item's place in the list
    // times four plus its kind (0 sold, 1 returned, 2 their difference). Most cells are zeros, whose
    // text is the one literal, never made anew nor counted.
    QString PrecesSuna(const db::DataSet& ds, int rinda, qint64 kolonna) const;
    std::vector<RealizUnAtgrPrece> m_preces;
    RealizUnAtgrSkaitli m_skaitli;
    QHash<qint64, int> m_precesVieta; // goods key -> its place in m_preces
    // The figures of the row whose cells were shown last, by the goods items' places: a row's cells
    // come one after another, so its client's few goods are spread out once, and each of its thousands
    // of goods cells reads its place instead of looking the goods item up.
    struct SunuRinda {
        const db::DataSet* ds = nullptr;
        int rinda = -1;
        std::vector<double> izr, atgr;
        std::vector<int> aizpilditas; // the places set for the row, cleared for the next one
    };
    mutable SunuRinda m_sunuRinda;
    void SunuRindaLasit(const db::DataSet& ds, int rinda) const;
    int m_klientaLauks = -1, m_vienibasLauks = -1;
};

extern TRealizUnAtgrPaPrece* RealizUnAtgrPaPrece;
TRealizUnAtgrPaPrece* GetRealizUnAtgrPaPrece(QWidget* owner, TMainFormDati& dati);
