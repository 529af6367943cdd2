#pragma once
#include "platform/ui/Form.h"
#include "settings/KontesanasKartes.h"
#include <QMap>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace db {
class Connection;
}

// The editor of one posting map: a list of its rows and the controls of the current one,
// changed through "Jauns"/"Labot" (or by typing, where the map allows) and kept by "Saglabāt".
class TKontesanasKarteForm : public ui::Form {
public:
    TKontesanasKarteForm(QWidget* owner, db::Connection& c, const KontesanasKarte& karte);

    void Atvert();
    void Jauns();
    void Labot();
    // Refused or failed: the row stays in edit with its values.
    void Saglabat();
    void Dzest();
    void Atcelt();
    bool Labo() const { return m_labo; }
    int TekosaAtslega() const;
    // The Horizon template import (accounting-export map only).
    void ImportetHorizon();

    QTableWidget* rezgis = nullptr;
    QPushButton *btJauns = nullptr, *btLabot = nullptr, *btDzest = nullptr, *btSaglabat = nullptr,
                *btAizvert = nullptr, *btHorizon = nullptr;
    QComboBox* cbNosaukums = nullptr; // the accounting-export map: the fixed posting kinds
    QLineEdit* edNosaukums = nullptr;
    QComboBox* cbNodala = nullptr;
    QComboBox* cbApmaksa = nullptr;
    QCheckBox* chkVisas = nullptr;
    QMap<QString, QLineEdit*> teksti;
    QMap<QString, QCheckBox*> karogi;

protected:
    void created() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void lasitSarakstu(int atslega);
    void paraditRindu();
    void nolasitVadiklas();
    void iestatitPogas();
    void saktLabot();
    QString vards() const;

    db::Connection& m_c;
    const KontesanasKarte& m_karte;
    QVector<KartesRinda> m_saraksts;
    KartesRinda m_rinda;
    bool m_labo = false;
    bool m_rada = false;
};
