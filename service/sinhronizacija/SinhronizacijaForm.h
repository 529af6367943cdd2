#pragma once
#include "common/data/SesijasVide.h"
#include "platform/ui/Form.h"
#include "service/sinhronizacija/SinhronizacijaDati.h"

#include <QSet>

class QCheckBox;
class TAtlaseAtsk;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
namespace ui {
class RadioGroup;
}

// "Datu sinhronizācija": copies classifiers between the working database and the databases of its
// catalogue, each reached by a server address and a path, in the direction and with the options the
// clerk keeps here. A user holding the limiting right runs the stored entries with the stored options
// only.
class TSinhronizacija : public ui::Form {
public:
    TSinhronizacija(QWidget* owner, const SesijasVide& s);

    // The working database's name, set each time the window is opened: the marks shown are its own.
    void IestatitDarbaBazi(const QString& baze);
    const QString& DarbaBaze() const { return m_darbaBaze; }
    bool IerobezotaPieeja = false;

    QLineEdit *shIPAdrese = nullptr, *edKatalogs = nullptr;
    QCheckBox* chkSinhronizet = nullptr;
    QPushButton *btKatalogs = nullptr, *btJauns = nullptr, *btSave = nullptr, *btDzest = nullptr;
    QListWidget *listKatalogi = nullptr, *lstStatus = nullptr;
    QGroupBox* grpKoSinhronizet = nullptr;
    QCheckBox *chkKlienti = nullptr, *chkAgenti = nullptr, *chkZovade = nullptr, *chkNodalas = nullptr,
              *chkSanemsana = nullptr, *chkIzrakstisana = nullptr, *chkAtgriezt = nullptr,
              *chkAtlikumi = nullptr, *chkParvietosana = nullptr, *chkApmaksas = nullptr,
              *chkPasutijumi = nullptr, *chkParcenosana = nullptr, *chkSpecCenas = nullptr;
    QCheckBox *chkMainitN_KLPRECBezCenam = nullptr, *chkMainitN_KLPRECCenas = nullptr,
              *chkMainiKlientuDatus = nullptr, *chkParrekTekAtlikumus = nullptr;
    ui::RadioGroup *PievVeids = nullptr, *rdApmainasVeids = nullptr, *rdKlientuSalidz = nullptr,
                   *rdApstiprinats = nullptr;
    QDateEdit *DatumsNo = nullptr, *DatumsLidz = nullptr;
    QPushButton *btAtlase = nullptr, *btKlienti = nullptr, *btSagatavot = nullptr, *BtClose = nullptr;
    // What the selection dialog held when it last closed; in force for the runs until it closes again.
    TAtlasesRezultati Atlase;

    // Another session's user: the commands follow its rights at once.
    void IestatitSesiju(const SesijasVide& s) {
        m_s = s;
        AtjaunotKomandas();
    }
    void SaglabatIestatijumus();
    QString VeidotKatalogaIerakstu() const;
    SinhronizacijasOpcijas Opcijas() const;

protected:
    void activated() override;
    bool closing() override;

private:
    void LasitIestatijumus();
    void AtjaunotVirsrakstu();
    void Statuss(const QString& t);
    void AtjaunotKomandas();
    void btKatalogsClick();
    void btJaunsClick();
    void btSaveClick();
    void btDzestClick();
    void listKatalogiClick();
    void btSagatavotClick();
    void btAtlaseClick();
    void btKlientiClick();
    db::ConnectParams Veidne() const;

    SesijasVide m_s;
    QString m_darbaBaze;
    // every firm's marks: "working database<TAB>catalogue database"
    QSet<QString> m_atzimes;
    TAtlaseAtsk* m_atlase = nullptr;
};

extern TSinhronizacija* Sinhronizacija;
// Gets or creates the window (not shown), working on the session given.
TSinhronizacija* GetSinhronizacija(QWidget* owner, const SesijasVide& s);
