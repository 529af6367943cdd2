#pragma once
#include "platform/ui/Form.h"
#include "reports/infopanelis/InfopanelisDati.h"
#include <array>

class TMainFormDati;

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;
class QSplitter;
class QTimer;
class QToolButton;
namespace ui {
class RadioGroup;
}
namespace chart {
class View;
}

// The settings of the nine tiles: kind, period, shape, colour and selection of each; kept in the
// registry when the window closes. The tiles read these controls.
class TDashboardSettings : public ui::Form {
public:
    TDashboardSettings(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    // The tile's settings as the controls hold them now.
    FlizesIestatijumi flize(int i) const;
    Flizes flizes() const;

protected:
    bool closing() override;

private:
    void btAtlaseClick(int i);
    void iestatit(const Flizes& f);
    struct Flize {
        QComboBox* cmbVeids;
        QDateEdit *dtDatumsNo, *dtDatumsLidz;
        ui::RadioGroup* rdForma;
        QCheckBox* chkKatruSava;
        QComboBox* cmbColor;
        QToolButton* btAtlase;
        QString filtrsHeader, filtrsDetail, filtrsHeaderCaption, filtrsDetailCaption;
    };
    std::array<Flize, FlizuSkaits> m_f;
    QPushButton* BtClose;
};

// "Infopanelis": up to nine charts of sales figures in three rows, refreshed on demand, after the
// settings and, when asked, every five minutes. One window per program run; closing hides it.
class TDashBoard : public ui::Form {
public:
    // the session the window works on, handed by its opener
    TMainFormDati& Sesija;
    TDashBoard(QWidget* owner, TMainFormDati& dati);
    ~TDashBoard() override;

    // Lays the rows and tiles out and builds the tiles of a report kind. A refresh asked while one
    // runs (or while its error is shown) starts nothing, so a lasting error is told once.
    void AtjaunotGrafikus();
    TDashboardSettings* iestatijumi() const { return m_iestatijumi; }
    chart::View* grafiks(int i) const { return m_grafiki[size_t(i)]; }
    QTimer* taimeris() const { return tmrRefresh; }
    static constexpr int Intervals = 300000;

protected:
    void created() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void izkartot(const Flizes& f);
    TDashboardSettings* m_iestatijumi;
    std::array<chart::View*, FlizuSkaits> m_grafiki;
    std::array<QSplitter*, 3> m_rindas; // each row's tiles
    QSplitter* m_pamats;                // the three rows
    QPushButton *btRefresh, *btSettings, *BtClose;
    QCheckBox* chkAtjaunot;
    QTimer* tmrRefresh;
    bool m_notiek = false;
    quint32 m_seed = 1;
};

// The window of the menu's "Infopanelis" and the tool bar's button, made on first use.
extern TDashBoard* DashBoard;
TDashBoard* GetDashBoard(QWidget* owner, TMainFormDati& dati);
