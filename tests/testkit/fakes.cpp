/*
 * Gives the scripted fakes their behaviour: each records the request or stores the values, then
 * answers from the front of its queue and falls back to a fixed default once the queue is empty.
 */
#include "fakes.h"

namespace suite::testing {

MsgAnswer ScriptedDialogs::ShowMessageBox(QWidget* asker, const QString& text, MsgButtons buttons,
                                          MsgIcon icon, const QString& title)
{
    messages.push_back({text, buttons, icon, title, asker});
    // The hook runs after recording but before the answer is taken, so it sees this dialog in the
    // list and may still queue its answer.
    if (onDialog) onDialog();
    if (!messageAnswers.empty()) {
        MsgAnswer a = messageAnswers.front();
        messageAnswers.pop_front();
        return a;
    }
    // With an empty queue an OK box answers Ok, and any other button set answers No.
    return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::No;
}

QString ScriptedDialogs::ShowInputBox(QWidget* asker, const QString& prompt, const QString& title,
                                      const QString& defaultText)
{
    inputs.push_back({prompt, title, defaultText, asker});
    if (onDialog) onDialog();
    // An empty queue answers with the default text; a queued Cancel() answers with an empty
    // string.
    if (inputReplies.empty()) return defaultText;
    QString reply = inputReplies.front();
    inputReplies.pop_front();
    return reply;
}

float ScriptedRandom::NextSingle()
{
    if (!values.empty()) {
        last = values.front();
        values.pop_front();
    }
    // Returns 0 if nothing has been scripted yet.
    return last;
}

QString MemorySettings::Get(const QString& app, const QString& section, const QString& key,
                            const QString& defaultValue)
{
    return values.value(Key(app, section, key), defaultValue);
}

void MemorySettings::SaveAll(const QString& app, const QString& section, const Values& saved)
{
    // Keys are flattened to "app/section/key", and saving an existing key overwrites it.
    for (const auto& [key, value] : saved) values.insert(Key(app, section, key), value);
}

}  // namespace suite::testing
