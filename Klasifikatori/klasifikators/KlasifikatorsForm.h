#pragma once
#include "Klasifikatori/klasifikators/KlasifikatorsDati.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Form.h"
#include <functional>

class TMainFormDati;

class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
namespace ui {
class Grid;
}

// A card of another kind's library for a kind of the list: (owner, record key) -> the key after the
// card closed, as the record-card convention hands it back. The application registers them.
using KlasifikatoraKarte = std::function<int(QWidget* owner, int ierakstaIsn)>;
void RegistretKlasifikatoraKarti(KartesVeids veids, KlasifikatoraKarte karte);

// One list window for every simple classifier table: paged by 30 000 rows, searched, edited through
// the table's card; also the picker of these tables (PickKey with the table or rights code as kind).
class TKlasifikators : public ui::Form {
public:
    TKlasifikators(QWidget* owner, TMainFormDati& dati, const QString& kods = {});
    TMainFormDati& Sesija;
    ~TKlasifikators() override;

    // What the menu does before showing: the kind's rights code and table.
    void Uzstadit(const QString& kods, const QString& tabula);

    QString TabulasNosaukums;
    QString TiesibuKods;
    // Preset by a picker caller, replaced by a choice or by a new row's key.
    int IzveletaAtslega = 0;
    int LapasNr = 1;
    KlasifikatoraFiltrs Filtrs;

    db::DataSet Saraksts;
    ui::Grid* grdSaraksts = nullptr;
    QLabel* lblLapa = nullptr;
    QLineEdit* shMeklet = nullptr;
    QMenuBar* Izvelne = nullptr;
    QPushButton *btJauns = nullptr, *btKopet = nullptr, *btLabot = nullptr, *btDzest = nullptr,
                *btMeklet = nullptr, *btAizvert = nullptr, *btUz = nullptr, *btLeju = nullptr;

    void AtjaunotSarakstu(const QString& kartiba = {});
    void NakamaLapa();
    void IepriekstejaLapa();
    void Izveleties();
    void Jauns();
    void Kopet();
    void Labot();
    void Dzest();
    void Meklet();
    // Searches as the box does for the text it would hold after a key.
    void MekletTekstu(const QString& teksts);
    void PakomatiNoCSV();

protected:
    void showEvent(QShowEvent* e) override;
    void activated() override;
    bool eventFilter(QObject* o, QEvent* e) override;
    bool event(QEvent* e) override;

private:
    void aktivizet();
    void uzstaditKolonnas();
    int rinda(const QString& lauks, const std::function<bool(const QString&)>& atbilst);
    int pasreizejaAtslega() const;
    int karte(int atslega);
    QString m_filtraTabula;
    QAction* m_omniva = nullptr;
};

// Creates the window on first use and keeps it; the code is the first caller's.
TKlasifikators* CreateKlasifikators(QWidget* owner, TMainFormDati& dati, const QString& kods = {});
QWidget* GetKlasifikators(QWidget* owner, TMainFormDati& dati);
