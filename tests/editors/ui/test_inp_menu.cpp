#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "editors/ui/inp_menu.h"

using namespace tarvelo;

namespace {

// Shows the picker and, once it is up, lets act work on it as a user would;
// act must close it.
std::optional<std::string> Pick(Inp_Menu& m, const std::string& caption, const std::optional<std::string>& name,
                                std::function<void(Inp_Menu&)> act, QString* shown = nullptr) {
    QTimer::singleShot(0, &m, [&m, act, shown] {
        if (shown) *shown = m.windowTitle() + "|" + m.Combo1().currentText();
        act(m);
        if (m.isVisible()) {
            ADD_FAILURE() << "the picker is still open";
            m.reject();
        }
    });
    return m.pick(caption, name);
}

void Key(QWidget* w, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

void Type(Inp_Menu& m, const QString& text) {
    m.Combo1().lineEdit()->selectAll();
    m.Combo1().lineEdit()->insert(text);
}

}  // namespace

TEST(InpMenu, TheListAndTheButtonsAreAsTheProgramWritesThem) {
    Inp_Menu m;
    const char* const want[] = {"ポーチ", "玄関", "ホール", "廊下",   "ＤＫ",   "LDK",      "台所",       "洋室",
                                "寝室",   "子供室", "書斎", "客間",   "和室",   "仏",       "ﾄｺ",         "押入",
                                "物入",   "収納", "納戸",   "WC",     "洗面",   "洗面脱衣", "浴室",       "階段",
                                "ﾍﾞﾗﾝﾀﾞ", "ﾊﾞﾙｺﾆｰ", "小屋裏収納", "吹抜", ""};
    ASSERT_EQ(m.Combo1().count(), 29);
    for (int k = 0; k < 29; ++k) EXPECT_EQ(m.Combo1().itemText(k).toStdString(), want[k]) << k;
    EXPECT_TRUE(m.Combo1().isEditable());
    EXPECT_TRUE(QFontInfo(m.Combo1().font()).family().startsWith(QStringLiteral("IPAGothic")));
    EXPECT_EQ(m.Command1().text(), QStringLiteral("O  K"));
    EXPECT_EQ(m.Command2().text(), QStringLiteral("キャンセル"));
    EXPECT_TRUE(m.Command1().isDefault());
    // No close box.
    EXPECT_FALSE(m.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

TEST(InpMenu, OkGivesTheTextAndTheBoxKeepsItForTheNextRoom) {
    Inp_Menu m;
    QString shown;
    // A name picked from the list, then OK.
    auto a = Pick(m, "部屋名の入力", std::nullopt, [](Inp_Menu& w) {
        w.Combo1().setCurrentIndex(12);
        w.Command1().click();
    }, &shown);
    EXPECT_EQ(a, std::optional<std::string>("和室"));
    EXPECT_EQ(shown, QStringLiteral("部屋名の入力|"));
    EXPECT_FALSE(m.isVisible());
    // The next new room starts with it; Enter is OK.
    a = Pick(m, "部屋名の入力", std::nullopt, [](Inp_Menu& w) { Key(w.Combo1().lineEdit(), Qt::Key_Return); }, &shown);
    EXPECT_EQ(shown, QStringLiteral("部屋名の入力|和室"));
    EXPECT_EQ(a, std::optional<std::string>("和室"));
    // A typed name that is not in the list; the list stays as it was.
    a = Pick(m, "部屋名の入力", std::nullopt, [](Inp_Menu& w) {
        Type(w, QStringLiteral("ｱﾄﾘｴ"));
        w.Command1().click();
    });
    EXPECT_EQ(a, std::optional<std::string>("ｱﾄﾘｴ"));
    EXPECT_EQ(m.Combo1().count(), 29);
    // OK with an empty box gives an empty name.
    a = Pick(m, "部屋名の入力", std::nullopt, [](Inp_Menu& w) {
        Type(w, QString());
        w.Command1().click();
    });
    EXPECT_EQ(a, std::optional<std::string>(""));
    // A rename shows the room's name under its own caption.
    a = Pick(m, "部屋名の変更", std::string("客間"), [](Inp_Menu& w) { w.Command1().click(); }, &shown);
    EXPECT_EQ(shown, QStringLiteral("部屋名の変更|客間"));
    EXPECT_EQ(a, std::optional<std::string>("客間"));
}

TEST(InpMenu, CancelEscAndTheWindowManagersCloseAreCancels) {
    const std::function<void(Inp_Menu&)> cancels[] = {
        [](Inp_Menu& w) { w.Command2().click(); },
        [](Inp_Menu& w) { Key(w.Combo1().lineEdit(), Qt::Key_Escape); },
        [](Inp_Menu& w) { w.close(); },
    };
    for (const auto& cancel : cancels) {
        Inp_Menu m;
        auto a = Pick(m, "部屋名の入力", std::nullopt, [&cancel](Inp_Menu& w) {
            Type(w, QStringLiteral("書斎"));
            cancel(w);
        });
        EXPECT_EQ(a, std::nullopt);
        EXPECT_FALSE(m.isVisible());
    }
}
