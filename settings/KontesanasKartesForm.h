#pragma once
#include "common/data/Lietotajs.h"
#include "common/data/RakstitajuTiesibas.h"
#include "platform/ui/Form.h"
#include "settings/KontesanasKartes.h"
#include "settings/RinduRedaktors.h"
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
class TKontesanasKarteForm : public ui::Form, public TRinduRedaktors {
public:
    // `lietotajs`: the signed-in user, whose name the saved rows carry
    TKontesanasKarteForm(QWidget* owner, db::Connection& c, const Lietotajs& lietotajs,
                         const KontesanasKarte& karte);

    void Atvert();
    void Jauns();
    // Refused or failed: the row stays in edit with its values.
    void Saglabat();
    void Dzest();
    // The Horizon template import (accounting-export map only).
    void ImportetHorizon();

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
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void lasitSarakstu(int atslega);
    void paraditRindu() override;
    void nolasitVadiklas();
    void iestatitPogas() override;
    void saktLabot();
    // Whether the user's rights let the map's write of that action through.
    bool var(Darbiba d) const;
    QString vards() const;

    db::Connection& m_c;
    Lietotajs m_lietotajs;
    const KontesanasKarte& m_karte;
    KartesRinda m_rinda;
    bool m_rada = false;
};
