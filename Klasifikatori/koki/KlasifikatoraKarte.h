#pragma once
#include "Klasifikatori/koki/KartesLauki.h"
#include "Klasifikatori/koki/KokaDati.h"
#include "platform/ui/Form.h"
#include <QMap>
#include <span>

class QFormLayout;
class QPushButton;
class TMainFormDati;
class QVBoxLayout;

// The frame of the classifier cards: the fields built from a column table, "&Saglabāt" and
// "Ai&zvērt", and the row being edited. Every showing reads the row again (FormShow).
class TKlasifikatoraKarte : public ui::Form {
public:
    TKlasifikatoraKarte(QWidget* owner, TMainFormDati& dati, const QString& formName,
                        const QString& virsraksts);

    // the session the card reads and saves on
    TMainFormDati& Sesija;

    virtual void FormShow() = 0;
    virtual void SaglabatN_PRGRUPClick() = 0;
    // the row as it stands
    KokaRinda& Rinda() { return m_rinda; }

    // the plain editors by column name
    QMap<QString, QWidget*> Lauki;
    QPushButton* Saglabat = nullptr;
    QPushButton* Atlikt = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    // Adds the table's editors to the form, check boxes without a caption of their own.
    void pievienotLaukus(QFormLayout* forma, QWidget* vecaks, std::span<const KartesKolonna> kolonnas);
    // Shows m_rinda in the editors.
    void raditLaukus();
    // The editors' values over r, read-only ones left out. An editor of a stored row that still shows
    // what raditLaukus put there leaves r's value as it was read (an empty column stays empty, not
    // the "" or "F" its editor shows for it).
    void nolasitLaukus(KokaRinda& r) const;
    // Each text editor takes no more than its column of `tabula` holds (asked of the schema once).
    void garumiNoTabulas(const QString& tabula);
    // Every number field of the card reads as a number: false, after a message naming the first that
    // does not (or one far beyond what a column holds) and the focus put there, so the save stops
    // before the database is handed it.
    bool skaitliLasami();
    // The name field takes the focus and the mandatory colour.
    void obligatsNosaukums();
    QString lauks(const QString& kolonna) const;
    // What the card would write for its stored row as shown, taken once it is shown: a save then
    // leaves each column that still holds it as the row was read (an empty colour or machine stays
    // empty), so a card saved untouched writes nothing.
    void atcereties(KokaRinda kaRadits) { m_sakuma = std::move(kaRadits); }
    void nemainitieKaNolasiti(KokaRinda& r) const;

    QVBoxLayout* m_saturs = nullptr;
    KokaRinda m_rinda;

private:
    KokaRinda m_paraditais; // what each editor held right after raditLaukus
    KokaRinda m_sakuma;     // what the card would have written as it was shown
    bool m_garumi = false;  // the editors' lengths were set
};

// A card of plain fields only (client groups, shop chains): the tree inserts the row, the card
// edits it; an empty name is refused with the card's own message.
class TVienkarsaKarte : public TKlasifikatoraKarte {
public:
    struct Apraksts {
        QString tabula, formName, virsraksts;
        std::span<const KartesKolonna> kolonnas;
        QString zinasForma, zina; // the empty-name message and the form it is translated under
        RakstitajaVeids tiesibas; // whose right the card's save asks
    };
    TVienkarsaKarte(QWidget* owner, TMainFormDati& dati, const Apraksts& a);

    void FormShow() override;
    void SaglabatN_PRGRUPClick() override;

    // the row to edit, 0 for a new one; a saved new row leaves its key here
    qint64 Isn = 0;
    // the row a "Jauns" of the tree has just inserted for this card: its first save is part of the new
    bool TikkoIevietota = false;

protected:
    void created() override;

private:
    Apraksts m_apraksts;
    QStringList m_kolonnas;
};
