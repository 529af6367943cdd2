#pragma once
#include "Klasifikatori/preces/N_klprecSarakstsDati.h"
#include "platform/ui/Form.h"
#include <QSet>
#include <QStringList>

class QLineEdit;
class QListWidget;

// The registry key of the goods list and its field choice.
extern const QString SarakstaAtslega;
// A separator line of the field checklists.
extern const QString LaukuAtdalitajs;

// "Saraksta datu lauki": which columns the goods list shows after its fixed ones. It offers the
// stock columns and every data-bound edit box of the goods card, under the caption of its label,
// and keeps the choice in the registry.
class Tn_klprecSarakstsViewSetup : public ui::Form {
public:
    // `karte`: the goods window, whose card pages are offered; `lauki`: its data-bound edit boxes.
    Tn_klprecSarakstsViewSetup(QWidget* owner, QWidget* karte, const QSet<const QLineEdit*>& lauki);

    QListWidget* chkLaukuSaraksts = nullptr;
    QStringList LaukuNosaukumi; // parallel to the list: a column name, empty on a separator line

    void PievienotLauku(const QString& virsraksts, const QString& lauks);
    void PievienotLapasLaukus(QWidget* konteiners, const QString& prefikss);
    void SaglabatLaukus();
    // The items as the goods list reads them.
    std::vector<SarakstaLauks> Izvele() const;

protected:
    bool closing() override;

private:
    QString m_saglabatais;
    QSet<QString> m_redzetie;
    QSet<const QLineEdit*> m_lauki;
};
