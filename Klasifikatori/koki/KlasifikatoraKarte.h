#pragma once
#include "Klasifikatori/koki/KartesLauki.h"
#include "Klasifikatori/koki/KokaDati.h"
#include "platform/ui/Form.h"
#include <QMap>
#include <span>

class QFormLayout;
class QPushButton;
class QVBoxLayout;

// The frame of the classifier cards: the fields built from a column table, "&Saglabāt" and
// "Ai&zvērt", and the row being edited. Every showing reads the row again (FormShow).
class TKlasifikatoraKarte : public ui::Form {
public:
    TKlasifikatoraKarte(QWidget* owner, const QString& formName, const QString& virsraksts);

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
    // The editors' values over r, read-only ones left out.
    void nolasitLaukus(KokaRinda& r) const;
    // The name field takes the focus and the mandatory colour.
    void obligatsNosaukums();
    QString lauks(const QString& kolonna) const;

    QVBoxLayout* m_saturs = nullptr;
    KokaRinda m_rinda;
};

// A card of plain fields only (client groups, shop chains): the tree inserts the row, the card
// edits it; an empty name is refused with the card's own message.
class TVienkarsaKarte : public TKlasifikatoraKarte {
public:
    struct Apraksts {
        QString tabula, formName, virsraksts;
        std::span<const KartesKolonna> kolonnas;
        QString zinasForma, zina; // the empty-name message and the form it is translated under
    };
    TVienkarsaKarte(QWidget* owner, const Apraksts& a);

    void FormShow() override;
    void SaglabatN_PRGRUPClick() override;

    // the row to edit, 0 for a new one; a saved new row leaves its key here
    qint64 Isn = 0;

protected:
    void created() override;

private:
    Apraksts m_apraksts;
    QStringList m_kolonnas;
};
