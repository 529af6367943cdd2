#pragma once
#include "platform/ui/Form.h"
#include <QByteArray>

struct Lietotajs;

class TMainFormDati;

class QLabel;
class QLineEdit;
class QPushButton;
namespace db {
class Connection;
}

// A copy of manufacturer `avots` (every column but the key, the picture and audit columns
// included), stored and committed at once; its new key.
qint64 KopetRazotaju(db::Connection& c, const Lietotajs& l, qint64 avots);

// "3. Papildgrupa / Ražotājs (WWW)": a manufacturer's name and picture. IerakstaISN: 0 a new row,
// negative a copy of that row (stored at opening), positive the row to edit; a saved new row
// leaves its key there.
class Tn_papildgrup3 : public ui::Form {
public:
    Tn_papildgrup3(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;

    qint64 IerakstaISN = 0;
    void btSaveClick();
    void Image1Click();
    void btAttMAXClick();

    QLineEdit* edGNOS = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton *btSave = nullptr, *btClose = nullptr, *btAttMAX = nullptr;

protected:
    void created() override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void raditAttelu();
    qint64 m_isn = 0; // the row being edited; 0 while new
    QByteArray m_bilde;
};

Tn_papildgrup3* GetN_papildgrup3(QWidget* owner, TMainFormDati& dati);
extern Tn_papildgrup3* n_papildgrup3;
