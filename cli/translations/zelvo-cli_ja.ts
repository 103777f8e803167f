<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>CliText</name>
    <message>
        <location filename="../add.cpp" line="12"/>
        <source>Adds MINUTES to today&apos;s total, as the window&apos;s OK does.</source>
        <translation>MINUTES を今日の合計に足します。ウィンドウの OK と同じです。</translation>
    </message>
    <message>
        <location filename="../add.cpp" line="14"/>
        <source>Minutes to add, a whole number; negative takes some off.</source>
        <translation>足す分数。整数で、負の数なら差し引きます。</translation>
    </message>
    <message>
        <location filename="../arguments.cpp" line="33"/>
        <source>&apos;%1&apos; is not a whole number of minutes</source>
        <translation>&apos;%1&apos; は分数を表す整数ではありません</translation>
    </message>
    <message>
        <location filename="../arguments.cpp" line="40"/>
        <source>&apos;%1&apos; minutes is more than a day of the diary holds (-2147483648 to 2147483647)</source>
        <translation>&apos;%1&apos; 分はダイアリーの 1 日に記録できる範囲 (-2147483648 〜 2147483647) を超えています</translation>
    </message>
    <message>
        <location filename="../arguments.cpp" line="60"/>
        <source>&apos;%1&apos; is not a date: write it YYYY-MM-DD, today or yesterday</source>
        <translation>&apos;%1&apos; は日付ではありません。YYYY-MM-DD、today または yesterday と書いてください</translation>
    </message>
    <message>
        <location filename="../arguments.cpp" line="64"/>
        <source>&apos;%1&apos; is not a date: a year has 12 months</source>
        <translation>&apos;%1&apos; は日付ではありません。1 年は 12 か月です</translation>
    </message>
    <message>
        <location filename="../arguments.cpp" line="69"/>
        <source>&apos;%1&apos; is not a date: %2 has %3 days</source>
        <translation>&apos;%1&apos; は日付ではありません。%2 は %3 日までです</translation>
    </message>
    <message>
        <location filename="../arguments.cpp" line="85"/>
        <source>%1 is not in the three shown months, which begin on %2</source>
        <translation>%1 は表示される 3 か月 (%2 から) に入っていません</translation>
    </message>
    <message>
        <location filename="../arguments.cpp" line="77"/>
        <source>%1 is after today, %2</source>
        <translation>%1 は今日 (%2) より後です</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="62"/>
        <source>%1 needs a value</source>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="87"/>
        <location filename="../command_line.cpp" line="183"/>
        <location filename="../dispatch.cpp" line="119"/>
        <source>%1 is given more than once</source>
        <translation>%1 が 2 回以上指定されています</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="90"/>
        <source>%1 needs two values</source>
        <translation>%1 には値が 2 つ必要です</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="109"/>
        <source>--diary needs a file name</source>
        <translation>--diary にはファイル名が必要です</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="115"/>
        <source>Shows this help.</source>
        <translation>このヘルプを表示します。</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="118"/>
        <source>Uses the diary file PATH instead of Zelvo.ini beside the program.</source>
        <translation>プログラムと同じフォルダーの Zelvo.ini の代わりにダイアリーファイル PATH を使います。</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="123"/>
        <source>Prints nothing when done, for hooks and scripts.</source>
        <translation>終わっても何も表示しません。フックやスクリプト向けです。</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="135"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>&apos;%1&apos; という名前のオプションはありません</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="161"/>
        <source>Run &apos;%1 help %2&apos; for more.</source>
        <translation>詳しくは &apos;%1 help %2&apos; を実行してください。</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="190"/>
        <source>%1 needs %2</source>
        <translation>%1 には %2 が必要です</translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="196"/>
        <location filename="../dispatch.cpp" line="94"/>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>余分な引数 &apos;%1&apos; があります</translation>
    </message>
    <message>
        <location filename="../day_save.cpp" line="25"/>
        <source>%1 minutes is more than a day of the diary holds; %2 holds %3</source>
        <translation>%1 分はダイアリーの 1 日に記録できる範囲を超えています。%2 は %3 になります</translation>
    </message>
    <message>
        <location filename="../day_save.cpp" line="41"/>
        <source>%1: %2 minutes (%3)</source>
        <translation>%1: %2 分 (%3)</translation>
    </message>
    <message>
        <location filename="../diary_reason.cpp" line="13"/>
        <source>no reason given</source>
        <translation>理由は不明です</translation>
    </message>
    <message>
        <location filename="../diary_reason.cpp" line="25"/>
        <source>permission denied</source>
        <translation>アクセス権がありません</translation>
    </message>
    <message>
        <location filename="../diary_reason.cpp" line="27"/>
        <source>no such folder</source>
        <translation>フォルダーがありません</translation>
    </message>
    <message>
        <location filename="../diary_reason.cpp" line="29"/>
        <source>a part of the path is not a folder</source>
        <translation>パスの途中にフォルダーでないものがあります</translation>
    </message>
    <message>
        <location filename="../diary_reason.cpp" line="31"/>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <location filename="../diary_reason.cpp" line="33"/>
        <source>no space left on the device</source>
        <translation>デバイスの空き容量がありません</translation>
    </message>
    <message>
        <location filename="../diary_reason.cpp" line="35"/>
        <source>disk quota exceeded</source>
        <translation>ディスク容量の割り当てを超えています</translation>
    </message>
    <message>
        <location filename="../diary_reason.cpp" line="37"/>
        <source>read-only file system</source>
        <translation>読み取り専用のファイルシステムです</translation>
    </message>
    <message>
        <location filename="../diary_reason.cpp" line="39"/>
        <source>larger than the 64 MiB a diary may have</source>
        <translation>ダイアリーの上限 64 MiB を超えています</translation>
    </message>
    <message>
        <location filename="../diary_reason.cpp" line="41"/>
        <source>busy: held by another save</source>
        <translation>使用中です。ほかの保存が使っています</translation>
    </message>
    <message>
        <location filename="../diary_reason.cpp" line="43"/>
        <source>too many symbolic links</source>
        <translation>シンボリックリンクが多すぎます</translation>
    </message>
    <message>
        <location filename="../diary_reason.cpp" line="50"/>
        <source>cannot read %1: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <location filename="../diary_reason.cpp" line="54"/>
        <source>cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <location filename="../dispatch.cpp" line="49"/>
        <source>Shows the version.</source>
        <translation>バージョンを表示します。</translation>
    </message>
    <message>
        <location filename="../dispatch.cpp" line="55"/>
        <source>The Zelvo diary of telephone-call minutes, from the command line. It reads
and writes the same diary as the window.</source>
        <translation>Zelvo のお電話時間ダイアリーをコマンドラインから使います。
ウィンドウと同じダイアリーを読み書きします。</translation>
    </message>
    <message>
        <location filename="../dispatch.cpp" line="58"/>
        <source>Commands:</source>
        <translation>コマンド:</translation>
    </message>
    <message>
        <location filename="../dispatch.cpp" line="63"/>
        <source>Shows this help, or with a command&apos;s name what it takes.</source>
        <translation>このヘルプを、コマンド名を付けるとそのコマンドの使い方を表示します。</translation>
    </message>
    <message>
        <location filename="../dispatch.cpp" line="65"/>
        <source>Run &apos;%1 help COMMAND&apos; for what a command takes.</source>
        <translation>コマンドの使い方は &apos;%1 help COMMAND&apos; で表示されます。</translation>
    </message>
    <message>
        <location filename="../dispatch.cpp" line="69"/>
        <source>show, add, set, export, history, import, plan, settings or help.</source>
        <translation>show、add、set、export、history、import、plan、settings または help。</translation>
    </message>
    <message>
        <location filename="../dispatch.cpp" line="79"/>
        <source>Run &apos;%1 help&apos; for the commands.</source>
        <translation>コマンドの一覧は &apos;%1 help&apos; で表示されます。</translation>
    </message>
    <message>
        <location filename="../dispatch.cpp" line="91"/>
        <location filename="../dispatch.cpp" line="128"/>
        <source>unknown command &apos;%1&apos;</source>
        <translation>&apos;%1&apos; という名前のコマンドはありません</translation>
    </message>
    <message>
        <location filename="../dispatch.cpp" line="111"/>
        <source>no command given</source>
        <translation>コマンドが指定されていません</translation>
    </message>
    <message>
        <location filename="../dispatch.cpp" line="116"/>
        <source>--version takes no command</source>
        <translation>--version にはコマンドを付けられません</translation>
    </message>
    <message>
        <location filename="../dispatch.cpp" line="148"/>
        <source>cannot write the output: %1</source>
        <translation>出力を書き込めません: %1</translation>
    </message>
    <message>
        <location filename="../dispatch.cpp" line="149"/>
        <source>cannot write the output</source>
        <translation>出力を書き込めません</translation>
    </message>
    <message>
        <location filename="../all_days.cpp" line="35"/>
        <source>skipped [%1]: no month&apos;s section in the short date format %2 or its variants</source>
        <translation>[%1] を読み飛ばしました: 短い日付の形式 %2 とその変形のどれでも月のセクションではありません</translation>
    </message>
    <message>
        <location filename="../all_days.cpp" line="38"/>
        <source>skipped [%1]: the same month as [%2]</source>
        <translation>[%1] を読み飛ばしました: [%2] と同じ月です</translation>
    </message>
    <message>
        <location filename="../export.cpp" line="36"/>
        <source>Prints every day the diary holds, as CSV or JSON.</source>
        <translation>ダイアリーにあるすべての日を CSV か JSON で出力します。</translation>
    </message>
    <message>
        <location filename="../export.cpp" line="37"/>
        <source>csv (the default) or json.</source>
        <translation>csv (既定) または json。</translation>
    </message>
    <message>
        <location filename="../export.cpp" line="43"/>
        <source>--format is csv or json, not &apos;%1&apos;</source>
        <translation>--format は csv か json で、&apos;%1&apos; ではありません</translation>
    </message>
    <message>
        <location filename="../missing_diary.cpp" line="13"/>
        <source>there is no diary %1; it reads as empty</source>
        <translation>ダイアリー %1 はありません。空のダイアリーとして読みます</translation>
    </message>
    <message>
        <location filename="../missing_diary.cpp" line="14"/>
        <source>there is no diary %1, nor its folder; it reads as empty</source>
        <translation>ダイアリー %1 もそのフォルダーもありません。空のダイアリーとして読みます</translation>
    </message>
    <message>
        <location filename="../month_calendar.cpp" line="19"/>
        <source>Mo</source>
        <translation>月</translation>
    </message>
    <message>
        <location filename="../month_calendar.cpp" line="19"/>
        <source>Tu</source>
        <translation>火</translation>
    </message>
    <message>
        <location filename="../month_calendar.cpp" line="19"/>
        <source>We</source>
        <translation>水</translation>
    </message>
    <message>
        <location filename="../month_calendar.cpp" line="20"/>
        <source>Th</source>
        <translation>木</translation>
    </message>
    <message>
        <location filename="../month_calendar.cpp" line="20"/>
        <source>Fr</source>
        <translation>金</translation>
    </message>
    <message>
        <location filename="../month_calendar.cpp" line="20"/>
        <source>Sa</source>
        <translation>土</translation>
    </message>
    <message>
        <location filename="../month_calendar.cpp" line="21"/>
        <source>Su</source>
        <translation>日</translation>
    </message>
    <message>
        <location filename="../month_calendar.cpp" line="40"/>
        <source>%1 (%2): %3 minutes</source>
        <translation>%1 (%2): %3 分</translation>
    </message>
    <message>
        <location filename="../set.cpp" line="12"/>
        <source>Sets a day&apos;s total, to correct a mistake.</source>
        <translation>ある日の合計を設定し直します。間違いの訂正用です。</translation>
    </message>
    <message>
        <location filename="../set.cpp" line="16"/>
        <source>The day&apos;s new total, a whole number.</source>
        <translation>その日の新しい合計。整数です。</translation>
    </message>
    <message>
        <location filename="../show.cpp" line="53"/>
        <source>the range&apos;s first day, %1, is after its last, %2</source>
        <translation>範囲の最初の日 %1 が最後の日 %2 より後です</translation>
    </message>
    <message>
        <location filename="../show.cpp" line="64"/>
        <source>--days is a whole number from %1 to %2, not &apos;%3&apos;</source>
        <translation>--days は %1 から %2 までの整数で、&apos;%3&apos; ではありません</translation>
    </message>
    <message>
        <location filename="../show.cpp" line="172"/>
        <source>Range %1 to %2: %3 minutes</source>
        <translation>範囲 %1 〜 %2: %3 分</translation>
    </message>
    <message>
        <location filename="../show.cpp" line="175"/>
        <source>Forecast over %1 days: %2 minutes</source>
        <translation>%1 日後の予想: %2 分</translation>
    </message>
    <message>
        <location filename="../show.cpp" line="199"/>
        <source>Shows the three months, the range total and the forecast, as the window does.</source>
        <translation>3 か月分と範囲の合計、予想をウィンドウと同じように表示します。</translation>
    </message>
    <message>
        <location filename="../history.cpp" line="59"/>
        <location filename="../show.cpp" line="201"/>
        <source>Prints it as one JSON object.</source>
        <translation>1 つの JSON オブジェクトとして出力します。</translation>
    </message>
    <message>
        <location filename="../show.cpp" line="203"/>
        <source>Totals the days FIRST to LAST, as selecting them in the window does; by default the 31 days ending today.</source>
        <translation>FIRST から LAST までの日を合計します。ウィンドウでの選択と同じです。既定は今日までの 31 日です。</translation>
    </message>
    <message>
        <location filename="../show.cpp" line="206"/>
        <source>Forecasts over N days, 1 to 99; by default 31.</source>
        <translation>N 日 (1 〜 99) で予想します。既定は 31 です。</translation>
    </message>
    <message>
        <location filename="../add.cpp" line="16"/>
        <source>Adds to that day instead: YYYY-MM-DD, today or yesterday, not after today; a day before the three shown months is the history&apos;s.</source>
        <translation>代わりにその日に足します。YYYY-MM-DD、today または yesterday で、今日までの日です。表示される 3 か月より前の日は履歴の日です。</translation>
    </message>
    <message>
        <location filename="../arguments.cpp" line="98"/>
        <source>&apos;%1&apos; is not a month: write it YYYY-MM</source>
        <translation>&apos;%1&apos; は月ではありません。YYYY-MM と書いてください</translation>
    </message>
    <message>
        <location filename="../arguments.cpp" line="102"/>
        <source>&apos;%1&apos; is not a month: a year has 12 months</source>
        <translation>&apos;%1&apos; は月ではありません。1 年は 12 か月です</translation>
    </message>
    <message>
        <location filename="../arguments.cpp" line="105"/>
        <source>%1 is after this month, %2</source>
        <translation>%1 は今月 (%2) より後です</translation>
    </message>
    <message>
        <location filename="../history.cpp" line="20"/>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <location filename="../history.cpp" line="21"/>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <location filename="../history.cpp" line="22"/>
        <source>Days with calls</source>
        <translation>通話した日数</translation>
    </message>
    <message>
        <location filename="../history.cpp" line="23"/>
        <source>Busiest day</source>
        <translation>最も多い日</translation>
    </message>
    <message>
        <location filename="../history.cpp" line="58"/>
        <source>Lists every month the diary knows: total, days with calls, busiest day.</source>
        <translation>ダイアリーにあるすべての月の合計、通話した日数、最も多い日を一覧にします。</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="24"/>
        <source>--%1 is a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>--%1 は %2 から %3 までの整数です (&apos;%4&apos; ではありません)</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="53"/>
        <source>a new plan needs both --set-allowance and --set-cycle-start</source>
        <translation>新しいプランには --set-allowance と --set-cycle-start の両方が必要です</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="62"/>
        <source>Shows the calling plan&apos;s cycle, or sets or clears the plan.</source>
        <translation>通話プランの請求期間を表示するか、プランを設定または削除します。</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="64"/>
        <source>Allows N minutes in each cycle.</source>
        <translation>各請求期間に N 分を割り当てます。</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="66"/>
        <source>Starts each cycle on day D of the month, 1 to 31; past a month&apos;s end, on its last day.</source>
        <translation>各請求期間を毎月 D 日 (1 〜 31) に始めます。月末を過ぎる日はその月の最終日です。</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="69"/>
        <source>Removes the plan.</source>
        <translation>プランを削除します。</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="71"/>
        <source>Prints one line and exits 0 within the allowance and its pace, 3 ahead of the pace, 4 over the allowance.</source>
        <translation>1 行を表示し、上限とペースの範囲内なら 0、ペースを上回れば 3、上限を超えれば 4 で終了します。</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="84"/>
        <source>--set-..., --clear and --check go one at a time</source>
        <translation>--set-...、--clear、--check は一度に 1 つずつ使ってください</translation>
    </message>
    <message>
        <location filename="../plan_text.cpp" line="23"/>
        <source>No calling plan; set one with plan --set-allowance N --set-cycle-start D</source>
        <translation>通話プランはありません。plan --set-allowance N --set-cycle-start D で設定できます</translation>
    </message>
    <message>
        <location filename="../plan_text.cpp" line="28"/>
        <source>Cycle %1 to %2, day %3 of %4</source>
        <translation>請求期間 %1 〜 %2、%4 日中 %3 日目</translation>
    </message>
    <message>
        <location filename="../plan_text.cpp" line="32"/>
        <source>Used %1 of %2 minutes, %3 left</source>
        <translation>%2 分のうち %1 分使用、残り %3 分</translation>
    </message>
    <message>
        <location filename="../plan_text.cpp" line="35"/>
        <source>At this pace %1 minutes by the cycle&apos;s end</source>
        <translation>このペースでは期間末までに %1 分</translation>
    </message>
    <message>
        <location filename="../plan_text.cpp" line="36"/>
        <source>: over the allowance</source>
        <translation>: 上限を超えています</translation>
    </message>
    <message>
        <location filename="../plan_text.cpp" line="37"/>
        <source>: ahead of the allowance</source>
        <translation>: 上限を超えるペースです</translation>
    </message>
    <message>
        <location filename="../plan_text.cpp" line="43"/>
        <source>no calling plan</source>
        <translation>通話プランはありません</translation>
    </message>
    <message>
        <location filename="../plan_text.cpp" line="49"/>
        <source>over the allowance: %1 of %2 minutes used, %3 left, until %5</source>
        <translation>上限超過: %2 分のうち %1 分使用、残り %3 分、%5 まで</translation>
    </message>
    <message>
        <location filename="../plan_text.cpp" line="53"/>
        <source>ahead of pace: %1 of %2 minutes used, %3 left, %4 at this pace, until %5</source>
        <translation>ペース超過: %2 分のうち %1 分使用、残り %3 分、このペースでは %4 分、%5 まで</translation>
    </message>
    <message>
        <location filename="../plan_text.cpp" line="57"/>
        <source>within the plan: %1 of %2 minutes used, %3 left, until %5</source>
        <translation>プランの範囲内: %2 分のうち %1 分使用、残り %3 分、%5 まで</translation>
    </message>
    <message>
        <location filename="../set.cpp" line="14"/>
        <source>The day: YYYY-MM-DD, today or yesterday, not after today; a day before the three shown months is the history&apos;s.</source>
        <translation>その日。YYYY-MM-DD、today または yesterday で、今日までの日です。表示される 3 か月より前の日は履歴の日です。</translation>
    </message>
    <message>
        <location filename="../settings.cpp" line="14"/>
        <source>Shows or changes the diary&apos;s settings.</source>
        <translation>ダイアリーの設定を表示または変更します。</translation>
    </message>
    <message>
        <location filename="../settings.cpp" line="16"/>
        <source>history: whether a save keeps the days of the months that leave the window.</source>
        <translation>history: 保存のときに、ウィンドウから外れる月の日を残すかどうか。</translation>
    </message>
    <message>
        <location filename="../settings.cpp" line="18"/>
        <source>on or off.</source>
        <translation>on または off。</translation>
    </message>
    <message>
        <location filename="../settings.cpp" line="30"/>
        <source>settings takes &apos;history on&apos; or &apos;history off&apos;, not &apos;%1&apos;</source>
        <translation>settings には &apos;history on&apos; か &apos;history off&apos; を指定してください (&apos;%1&apos; ではありません)</translation>
    </message>
    <message>
        <location filename="../show.cpp" line="208"/>
        <source>Shows that month instead, any month the diary knows, its history&apos;s too.</source>
        <translation>代わりにその月を表示します。履歴の月も含め、ダイアリーにあるどの月でもかまいません。</translation>
    </message>
    <message>
        <location filename="../show.cpp" line="217"/>
        <source>--month shows one month, without --range or --days</source>
        <translation>--month は 1 か月を表示します。--range や --days とは一緒に使えません</translation>
    </message>
    <message>
        <location filename="../call_logs/call_log_error.cpp" line="9"/>
        <source>cannot read the call log %1: there is no such file</source>
        <translation>通話履歴 %1 を読み込めません: そのファイルはありません</translation>
    </message>
    <message>
        <location filename="../call_logs/call_log_error.cpp" line="12"/>
        <source>found no call log; looked for %1</source>
        <translation>通話履歴が見つかりません。探した場所: %1</translation>
    </message>
    <message>
        <location filename="../call_logs/call_log_error.cpp" line="14"/>
        <source>cannot read the call log %1: %2</source>
        <translation>通話履歴 %1 を読み込めません: %2</translation>
    </message>
    <message>
        <location filename="../call_logs/call_log_error.cpp" line="16"/>
        <source>cannot read the call log %1: it is damaged or of another kind (%2)</source>
        <translation>通話履歴 %1 を読み込めません: 壊れているか、別の種類のファイルです (%2)</translation>
    </message>
    <message>
        <location filename="../call_logs/call_log_error.cpp" line="19"/>
        <source>cannot read the call log %1: it is not laid out as its application writes it (%2)</source>
        <translation>通話履歴 %1 を読み込めません: アプリケーションが書く形式になっていません (%2)</translation>
    </message>
    <message>
        <location filename="../import.cpp" line="46"/>
        <source>Adds the calls of a phone&apos;s call log, each rounded up to whole minutes.</source>
        <translation>電話の通話履歴の通話を、1 分単位に切り上げて加えます。</translation>
    </message>
    <message>
        <location filename="../import.cpp" line="49"/>
        <source>%1, or all for every call log at its usual place; csv for a file that export wrote. Each connected call counts its length rounded up to whole minutes, as carriers bill, on the day it started; missed, rejected and zero-length calls count nothing, and no call counts twice.</source>
        <translation>%1、またはいつもの場所にあるすべての通話履歴なら all。export が書いたファイルなら csv。つながった通話は、通信会社の課金と同じく長さを 1 分単位に切り上げて、始まった日に数えます。不在着信、拒否した通話、長さ 0 の通話は数えず、同じ通話を二度数えることはありません。</translation>
    </message>
    <message>
        <location filename="../import.cpp" line="54"/>
        <source>Reads the log, or the csv file, at PATH instead.</source>
        <translation>代わりに PATH の通話履歴または csv ファイルを読みます。</translation>
    </message>
    <message>
        <location filename="../import.cpp" line="55"/>
        <source>Lists what each day would gain, and writes nothing.</source>
        <translation>各日に加わる分を一覧にし、何も書き込みません。</translation>
    </message>
    <message>
        <location filename="../import.cpp" line="56"/>
        <source>Keeps running, and imports each call shortly after it ends, until stopped.</source>
        <translation>止めるまで動き続け、通話が終わるたびにすぐ取り込みます。</translation>
    </message>
    <message>
        <location filename="../import.cpp" line="69"/>
        <source>unknown source &apos;%1&apos;</source>
        <translation>不明な取り込み元 &apos;%1&apos;</translation>
    </message>
    <message>
        <location filename="../import.cpp" line="71"/>
        <source>--watch and --dry-run exclude each other</source>
        <translation>--watch と --dry-run は同時に使えません</translation>
    </message>
    <message>
        <location filename="../import.cpp" line="73"/>
        <source>--from takes one source, not all</source>
        <translation>--from には all ではなく取り込み元を 1 つ指定します</translation>
    </message>
    <message>
        <location filename="../import.cpp" line="75"/>
        <source>csv takes the file as --from PATH</source>
        <translation>csv にはファイルを --from PATH で指定します</translation>
    </message>
    <message>
        <location filename="../import.cpp" line="76"/>
        <source>--watch takes a call log, not csv</source>
        <translation>--watch は csv ではなく通話履歴に使います</translation>
    </message>
    <message>
        <location filename="../import_report.cpp" line="15"/>
        <source>1 call</source>
        <translation>1 件の通話</translation>
    </message>
    <message>
        <location filename="../import_report.cpp" line="15"/>
        <source>%1 calls</source>
        <translation>%1 件の通話</translation>
    </message>
    <message>
        <location filename="../import_report.cpp" line="19"/>
        <source>1 minute</source>
        <translation>1 分</translation>
    </message>
    <message>
        <location filename="../import_report.cpp" line="20"/>
        <source>%1 minutes</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <location filename="../import_report.cpp" line="24"/>
        <source>1 day</source>
        <translation>1 日</translation>
    </message>
    <message>
        <location filename="../import_report.cpp" line="24"/>
        <source>%1 days</source>
        <translation>%1 日</translation>
    </message>
    <message>
        <location filename="../import_report.cpp" line="32"/>
        <source>the %1 call of %2 %3 (%4 s)</source>
        <translation>%2 %3 の %1 の通話 (%4 秒)</translation>
    </message>
    <message>
        <location filename="../import_report.cpp" line="50"/>
        <source>%1 already held minutes, which these are added to.</source>
        <translation>%1 にはすでに分が記録されていたので、それに加えました。</translation>
    </message>
    <message>
        <location filename="../import_report.cpp" line="55"/>
        <source>%1: would add %2</source>
        <translation>%1: %2 を加えます</translation>
    </message>
    <message>
        <location filename="../import_report.cpp" line="68"/>
        <source>%1 to %2</source>
        <translation>%1 〜 %2</translation>
    </message>
    <message>
        <location filename="../import_report.cpp" line="80"/>
        <source>skipped %1: it lies after today, so the clock was wrong</source>
        <translation>%1 を飛ばしました: 今日より後なので、時計が狂っていました</translation>
    </message>
    <message>
        <location filename="../import_report.cpp" line="84"/>
        <location filename="../import_report.cpp" line="110"/>
        <source>skipped %1: it lies before the three shown months, and the diary keeps no history (history=off)</source>
        <translation>%1 を飛ばしました: 表示する 3 か月より前で、ダイアリーは履歴を残しません (history=off)</translation>
    </message>
    <message>
        <location filename="../import_report.cpp" line="90"/>
        <location filename="../import_report.cpp" line="118"/>
        <source>Would import %1, %2</source>
        <translation>取り込むと %1、%2</translation>
    </message>
    <message>
        <location filename="../import_report.cpp" line="90"/>
        <location filename="../import_report.cpp" line="118"/>
        <source>Imported %1, %2</source>
        <translation>取り込みました: %1、%2</translation>
    </message>
    <message>
        <location filename="../import_report.cpp" line="93"/>
        <location filename="../import_report.cpp" line="121"/>
        <source>, into %1</source>
        <translation>、%1 へ</translation>
    </message>
    <message>
        <location filename="../import_report.cpp" line="96"/>
        <source> (%1 imported before)</source>
        <translation> (%1 は取り込み済み)</translation>
    </message>
    <message>
        <location filename="../import_report.cpp" line="103"/>
        <source>left %1 as it is: the diary already holds %2 for it</source>
        <translation>%1 はそのままにしました: ダイアリーにはすでに %2 が記録されています</translation>
    </message>
    <message>
        <location filename="../import_report.cpp" line="107"/>
        <source>skipped %1: it lies after today</source>
        <translation>%1 を飛ばしました: 今日より後です</translation>
    </message>
    <message>
        <location filename="../import_report.cpp" line="123"/>
        <source>; %1 left as the diary holds them</source>
        <translation>。%1 はダイアリーの記録のままにしました</translation>
    </message>
</context>
</TS>
