#pragma once
#include "platform/db/DataSet.h"
#include "platform/ui/Form.h"
#include <vector>

class TMainFormDati;

class QComboBox;
class QTreeWidgetItem;
class QTabWidget;
class TPrecuGrupuAtlasePieStrukturv;

// The card of one structural unit of a client ("Dati par struktūrvienību").
class TN_kl_strvEdit : public ui::Form {
public:
    TN_kl_strvEdit(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;

    // Set by the caller: the unit, and the tree node that takes the saved name.
    qint64 StrukturvISN = 0;
    QTreeWidgetItem* Mezgls = nullptr;
    // Set by a save that gave the unit to another client.
    bool KlientsMainits = false;

    // Loads the unit and fills the lists; the caller runs it before showing the window.
    void Atvert();
    void SaglabatClick();
    void btMainitPasutNodaluClick();
    void IeladetPagastusUnPilsetas();

    db::DataSet qN_KL_STRV;
    QTabWidget* lapas = nullptr;

private:
    struct Saraksts {
        QComboBox* kaste;
        QString kolonna;
        QString sql; // key and name; empty for a fixed list
        bool teksts; // an editable text list rather than keys
    };
    std::vector<Saraksts> m_saraksti;
    qint64 m_sakumaKlients = 0;
    TPrecuGrupuAtlasePieStrukturv* m_grupas = nullptr;
    void pildit(Saraksts& s);
};
