#pragma once
#include "common/data/Lietotajs.h"
#include "settings/ApmaksuVeidiDati.h"
#include "settings/RinduRedaktors.h"
#include <QMap>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace db {
class Connection;
}

// The payment kinds with their posting accounts: a read-only list and the controls of the
// current row, changed only through "Jauns"/"Labot" and kept by "Saglabāt".
class TApmaksuKontesana : public QWidget, public TRinduRedaktors {
public:
    // `lietotajs`: the signed-in user, whose name the saved rows carry
    TApmaksuKontesana(db::Connection& c, const Lietotajs& lietotajs, QWidget* parent = nullptr);

    // The tab is shown: cancel a pending change, reread the departments and the list.
    void Atvert();
    void Jauns();
    // Refused or failed: the row stays in edit with its values.
    void Saglabat();

    QPushButton* btJauns;
    QPushButton* btLabot;
    QPushButton* btSaglabat;
    QLineEdit* edNosaukums;
    QComboBox* cbNodala;
    QComboBox* cbTips;
    QMap<QString, QLineEdit*> teksti;
    QMap<QString, QCheckBox*> karogi;
    QPlainTextEdit* edKomentars;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void lasitSarakstu(int atslega);
    void paraditRindu() override;
    void nolasitVadiklas();
    void iestatitPogas() override;

    db::Connection& m_c;
    Lietotajs m_lietotajs;
    ApmaksasVeids m_rinda;
};
