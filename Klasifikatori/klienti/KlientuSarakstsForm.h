#pragma once
#include "platform/db/DataSet.h"
#include "platform/ui/Form.h"
#include <functional>
#include <memory>
#include <vector>

class TMainFormDati;

class QAction;
class QMenu;
class QTabBar;
class QLineEdit;
class QPushButton;
class TPrKlienti;
namespace ui {
class Grid;
class RadioGroup;
} // namespace ui

// "Klientu saraksts": the client register and the client picker of every document window.
class Tn_klientSaraksts : public ui::Form {
public:
    Tn_klientSaraksts(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    ~Tn_klientSaraksts() override;

    // The chosen client: preset by a picker caller, replaced by a double click or Enter.
    int IzveletaisKlients = 0;
    // Client groups checked in the group filter; empty: every group.
    std::vector<qint64> AtlasitasGrupas;

    db::DataSet MainSql;
    ui::Grid* grdKlienti = nullptr;
    QTabBar* Burti = nullptr;
    QLineEdit* shKlientiFind = nullptr;
    ui::RadioGroup* rdPircPiegAtlase = nullptr;
    QString Kartiba;

    void AtjaunotKlientuSarakstu();
    // The list as showing the window sets it up, made now when it is not open yet: a command reached
    // before the window was ever shown (a picker its owner made and closed unseen) works on the same
    // rows. False without a database or when the list cannot be read (reported).
    bool SarakstsAtverts();
    // Shows the code, the name and the columns chosen in "Atlasīt parādāmos laukus".
    void IestatitRedzamasKolonnas();
    // The menus of the report, import and export commands; a command added here ends by
    // rebuilding the list.
    QMenu* mnAtskaites = nullptr;
    QMenu* mnDatuImportsEksports = nullptr;
    QAction* PievienotKomandu(QMenu* izvelne, const QString& teksts, const std::function<void()>& darbs);
    // The list report, made on first use.
    std::unique_ptr<TPrKlienti> PrKlienti;
    // The search of the search dialog's text, and its continuation over the further hits.
    void Meklet(const QString& teksts);
    void TurpinatMeklet();
    void MekletStrukturvienibaa();
    void izveleties();
    void jauns(int atslega);
    void dzest();

protected:
    void showEvent(QShowEvent* e) override;
    void activated() override;
    void done(int r) override;

private:
    void aktivizet();
    void nolasitKartibu();
    void stavetUzIzveleto();
    // Enables the commands by the database and the user's rights, in any state of the window.
    void iestatitKomandas();
    void turpinatIeslegts(bool jaa);
    QString navAtrasts(const QString& atslega) const;

    QAction* m_meklet = nullptr;
    QAction* m_turpinat = nullptr;
    QString m_teksts;
    std::vector<qint64> m_trapijumi;
    size_t m_trapijums = 0;
};

// Creates the list (and the client card) on first use and keeps it.
Tn_klientSaraksts* CreateN_klientSaraksts(QWidget* owner, TMainFormDati& dati);
QWidget* Getn_klientSaraksts(QWidget* owner, TMainFormDati& dati);
