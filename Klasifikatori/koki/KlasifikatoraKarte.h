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
