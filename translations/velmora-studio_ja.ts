<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>velmora::CalendarNames</name>
    <message>
        <source>Hebrew</source>
        <translation>ユダヤ暦</translation>
    </message>
    <message>
        <source>Islamic</source>
        <translation>イスラム暦</translation>
    </message>
    <message>
        <source>Islamic (civil)</source>
        <translation>イスラム暦 (定周期)</translation>
    </message>
    <message>
        <source>Islamic (Umm al-Qura)</source>
        <translation>イスラム暦 (ウンム・アル＝クラー)</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>ペルシア暦</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中国暦</translation>
    </message>
    <message>
        <source>Korean (Dangi)</source>
        <translation>朝鮮暦 (檀紀)</translation>
    </message>
    <message>
        <source>Indian national</source>
        <translation>インド国定暦</translation>
    </message>
    <message>
        <source>Coptic</source>
        <translation>コプト暦</translation>
    </message>
    <message>
        <source>Ethiopic</source>
        <translation>エチオピア暦</translation>
    </message>
    <message>
        <source>Julian</source>
        <translation>ユリウス暦</translation>
    </message>
</context>
<context>
    <name>velmora::DocumentAsks</name>
    <message>
        <source>Velmora calendars (*.velmora)</source>
        <translation>Velmora カレンダー (*.velmora)</translation>
    </message>
    <message>
        <source>No holidays</source>
        <translation>祝日なし</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>作成(&amp;C)</translation>
    </message>
    <message>
        <source>Velmora Studio</source>
        <translation>Velmora Studio</translation>
    </message>
    <message>
        <source>Save the changes to &quot;%1&quot;?</source>
        <translation>「%1」への変更を保存しますか？</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed on disk since you opened or saved it here, perhaps in another window.</source>
        <translation>「%1」は、ここで開いたり保存したりした後に、ディスク上で変更されました。別のウィンドウで変更された可能性があります。</translation>
    </message>
    <message>
        <source>Overwrite it with this calendar, open it as it is now (losing the changes here), or save this calendar under another name?</source>
        <translation>このカレンダーで上書きするか、ファイルを今の状態で開き直すか (ここでの変更は失われます)、このカレンダーを別の名前で保存するかを選んでください。</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>上書き(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>開き直す(&amp;R)</translation>
    </message>
    <message>
        <source>New calendar</source>
        <translation>新しいカレンダー</translation>
    </message>
    <message>
        <source>Wall calendar: one month on each sheet, with a photo</source>
        <translation>壁掛けカレンダー: 1 か月 1 枚、写真付き</translation>
    </message>
    <message>
        <source>Planner: the whole year on one sheet</source>
        <translation>プランナー: 1 年を 1 枚に</translation>
    </message>
    <message>
        <source>Classic: small month boxes, the year on one sheet</source>
        <translation>クラシック: 小さな月の枠で 1 年を 1 枚に</translation>
    </message>
    <message>
        <source>&amp;Style:</source>
        <translation>スタイル(&amp;S):</translation>
    </message>
    <message>
        <source>S&amp;tart month:</source>
        <translation>開始月(&amp;T):</translation>
    </message>
    <message>
        <source>Public &amp;holidays of:</source>
        <translation>祝日の国(&amp;H):</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>名前を付けて保存(&amp;A)…</translation>
    </message>
</context>
<context>
    <name>velmora::MessageBar</name>
    <message>
        <source>Messages</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>…and %1 more: point here to read them all.</source>
        <translation>…ほかに %1 件あります。ここにマウスポインターを合わせるとすべて表示します。</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Dismiss this message</source>
        <translation>このメッセージを閉じる</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>velmora::MonthPhotos</name>
    <message>
        <source>Choose the photo for %1</source>
        <translation>%1の写真を選択</translation>
    </message>
    <message>
        <source>%1&apos;s photo comes from the photo folder: take it out of the folder, or choose another photo for the month</source>
        <translation>%1の写真は写真フォルダーのものです。フォルダーから外すか、この月に別の写真を選んでください</translation>
    </message>
    <message>
        <source>Every month has a photo already</source>
        <translation>すべての月に写真があります</translation>
    </message>
    <message>
        <source>1 month was given a photo from the tray</source>
        <translation>1 か月にトレイの写真を入れました</translation>
    </message>
    <message>
        <source>%1 months were given photos from the tray</source>
        <translation>%1 か月にトレイの写真を入れました</translation>
    </message>
</context>
<context>
    <name>velmora::PhotoAsks</name>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Photo preview</source>
        <translation>写真のプレビュー</translation>
    </message>
    <message>
        <source>Photos (%1)</source>
        <translation>写真 (%1)</translation>
    </message>
    <message>
        <source>Add photos to the tray</source>
        <translation>トレイに写真を追加</translation>
    </message>
    <message>
        <source>Add the whole &amp;folder</source>
        <translation>フォルダー全体を追加(&amp;F)</translation>
    </message>
</context>
<context>
    <name>velmora::PhotoTray</name>
    <message>
        <source>Add photos…</source>
        <translation>写真を追加…</translation>
    </message>
    <message>
        <source>Put photos in the tray: several files at once, or a whole folder</source>
        <translation>トレイに写真を入れます。複数のファイルもフォルダー全体もまとめて入れられます</translation>
    </message>
    <message>
        <source>Fill empty months</source>
        <translation>空いている月を埋める</translation>
    </message>
    <message>
        <source>Give the months without a photo the tray&apos;s photos, in the tray&apos;s order</source>
        <translation>写真のない月に、トレイの写真を順番に入れます</translation>
    </message>
    <message>
        <source>Photo tray</source>
        <translation>写真トレイ</translation>
    </message>
    <message>
        <source>Photos waiting for a month: drag one onto a sheet, or drop photos here to add them</source>
        <translation>月に使う写真の置き場です。写真をシートへドラッグして使うか、ここに写真をドロップして追加します</translation>
    </message>
    <message>
        <source>No photos</source>
        <translation>写真なし</translation>
    </message>
    <message>
        <source>1 photo</source>
        <translation>写真 1 枚</translation>
    </message>
    <message>
        <source>%1 photos</source>
        <translation>写真 %1 枚</translation>
    </message>
</context>
<context>
    <name>velmora::Preflight</name>
    <message>
        <source>the photo &quot;%1&quot; (%2 x %3) prints at %4 ppi, under the %5 a shop accepts</source>
        <translation>写真「%1」(%2 × %3) は %4 ppi で印刷されます。印刷所が受け付ける %5 ppi に足りません</translation>
    </message>
    <message>
        <source>the photo &quot;%1&quot; (%2 x %3) prints at %4 ppi, under the %5 shops ask for (300 is best)</source>
        <translation>写真「%1」(%2 × %3) は %4 ppi で印刷されます。印刷所が求める %5 ppi に足りません (300 ppi が理想です)</translation>
    </message>
    <message>
        <source>1 text</source>
        <translation>文字 1 か所</translation>
    </message>
    <message>
        <source>%1 texts</source>
        <translation>文字 %1 か所</translation>
    </message>
    <message>
        <source>1 rule</source>
        <translation>罫線 1 本</translation>
    </message>
    <message>
        <source>%1 rules</source>
        <translation>罫線 %1 本</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1と%2</translation>
    </message>
    <message>
        <source> (&quot;%1&quot; first)</source>
        <translation> (最初は「%1」)</translation>
    </message>
    <message>
        <source>%1 in the binding band%2</source>
        <translation>綴じしろに%1%2</translation>
    </message>
    <message>
        <source>%1 nearer than %2 mm to the paper&apos;s edge%3</source>
        <translation>用紙の端から %2 mm 以内に%1%3</translation>
    </message>
    <message>
        <source>the photo reaches the paper&apos;s edge, and the file has no bleed: a white line may show after trimming; give --bleed 3</source>
        <translation>写真が用紙の端まであるのに塗り足しがありません。断裁後に白い線が出ることがあります。塗り足しを 3 mm にしてください</translation>
    </message>
    <message>
        <source>a tint reaches the paper&apos;s edge, and the file has no bleed: a white line may show after trimming; give --bleed 3</source>
        <translation>地色が用紙の端まであるのに塗り足しがありません。断裁後に白い線が出ることがあります。塗り足しを 3 mm にしてください</translation>
    </message>
    <message>
        <source>every sheet</source>
        <translation>すべてのシート</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the face &quot;%1&quot; (bold) cannot be embedded: its licence forbids it</source>
        <translation>フォント「%1」(太字) は埋め込めません。ライセンスで禁止されています</translation>
    </message>
    <message>
        <source>the face &quot;%1&quot; cannot be embedded: its licence forbids it</source>
        <translation>フォント「%1」は埋め込めません。ライセンスで禁止されています</translation>
    </message>
    <message>
        <source>Cut: %1 %2 (%3)</source>
        <translation>省略: %1 %2 (%3)</translation>
    </message>
    <message>
        <source>Hidden: %1 %2 (%3)</source>
        <translation>非表示: %1 %2 (%3)</translation>
    </message>
</context>
<context>
    <name>velmora::PrintAndExport</name>
    <message>
        <source>Export</source>
        <translation>書き出し</translation>
    </message>
    <message>
        <source>PDF (*.pdf);;PNG images (*.png);;SVG images (*.svg)</source>
        <translation>PDF (*.pdf);;PNG 画像 (*.png);;SVG 画像 (*.svg)</translation>
    </message>
    <message>
        <source>Exporting to %1…</source>
        <translation>%1 に書き出し中…</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>%1 に書き出しました</translation>
    </message>
    <message>
        <source>Sending to the printer %1…</source>
        <translation>プリンター %1 に送信中…</translation>
    </message>
    <message>
        <source>Wait until it is done, then try again.</source>
        <translation>終わるまで待ってから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Could not export to %1: %2. Fix this, or export to another file.</source>
        <translation>%1 に書き出せませんでした: %2。問題を解決するか、別のファイルに書き出してください。</translation>
    </message>
    <message>
        <source>Could not print on %1: %2. Fix this, check that the printer is on, then print again.</source>
        <translation>%1 で印刷できませんでした: %2。問題を解決し、プリンターの電源が入っていることを確認してから、もう一度印刷してください。</translation>
    </message>
    <message>
        <source>Sent to the printer %1 at %2</source>
        <translation>プリンター %1 に送信しました (%2)</translation>
    </message>
</context>
<context>
    <name>velmora::PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>The printer</source>
        <translation>印刷に使うプリンター</translation>
    </message>
    <message>
        <source>Looking for printers…</source>
        <translation>プリンターを探しています…</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>用紙</translation>
    </message>
    <message>
        <source>The paper the printer is asked for; a printer without it gets the sheets scaled to fit its own</source>
        <translation>プリンターに指定する用紙。その用紙がないプリンターでは、プリンターの用紙に合わせて拡大・縮小します</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>部数</translation>
    </message>
    <message>
        <source>How many copies</source>
        <translation>印刷する部数</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>プリンター一覧</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>プリンター(&amp;P):</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>用紙(&amp;A):</translation>
    </message>
    <message>
        <source>&amp;Copies:</source>
        <translation>部数(&amp;C):</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>プリンターなし</translation>
    </message>
    <message>
        <source>Sheets</source>
        <translation>シート</translation>
    </message>
    <message>
        <source>The sheets to print, counted from the first, such as 1-3, 6; empty for all</source>
        <translation>印刷するシート (最初から数えて。例: 1-3, 6)。空欄ならすべて</translation>
    </message>
    <message>
        <source>&amp;Sheets:</source>
        <translation>シート(&amp;S):</translation>
    </message>
    <message>
        <source>No printer was found; File &gt; Export… saves a PDF instead.</source>
        <translation>プリンターが見つかりません。代わりに「ファイル &gt; 書き出し…」で PDF を保存できます。</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsPanel</name>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Print shop check</source>
        <translation>印刷所向けのチェック</translation>
    </message>
    <message>
        <source>What the sheets do not show</source>
        <translation>シートに表示されないもの</translation>
    </message>
    <message>
        <source>Events and holidays a day shows only by its &quot;+N&quot;, and names cut short with &quot;…&quot;. Choose one to see its sheet.</source>
        <translation>日付に「+N」としか表示されない予定や祝日と、「…」で省略された名前です。選ぶとそのシートを表示します。</translation>
    </message>
    <message>
        <source>all</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>en_US</source>
        <comment>the locale whose month names the panel lists</comment>
        <translation>ja_JP</translation>
    </message>
    <message>
        <source> months</source>
        <translation> か月</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>地域</translation>
    </message>
    <message>
        <source>A state, province or canton, which adds its own holidays</source>
        <translation>独自の祝日がある州・県など</translation>
    </message>
    <message>
        <source>Other regions</source>
        <translation>ほかの地域</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>追加…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>外す</translation>
    </message>
    <message>
        <source>Remove the chosen file</source>
        <translation>選んだファイルを一覧から外す</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Remove month photo</source>
        <translation>月の写真を外す</translation>
    </message>
    <message>
        <source>The chosen month takes the folder&apos;s photo again</source>
        <translation>選んだ月はフォルダーの写真に戻ります</translation>
    </message>
    <message>
        <source>Choose cover photo</source>
        <translation>表紙の写真を選択</translation>
    </message>
    <message>
        <source>Choose the cover&apos;s photo</source>
        <translation>表紙に使う写真を選択</translation>
    </message>
    <message>
        <source>Cover photo</source>
        <translation>表紙の写真</translation>
    </message>
    <message>
        <source>the year</source>
        <translation>カレンダーの年</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>Also: </source>
        <translation>追加: </translation>
    </message>
    <message>
        <source>As given: </source>
        <translation>指定どおり: </translation>
    </message>
    <message>
        <source>Not checked: %1</source>
        <translation>確認できませんでした: %1</translation>
    </message>
    <message>
        <source>Nothing a print shop would question.</source>
        <translation>印刷所から指摘されそうな点はありません。</translation>
    </message>
    <message>
        <source>The whole country</source>
        <translation>国全体</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>ヘブライ語</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中国語</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>クラシック</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>壁掛け</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>プランナー</translation>
    </message>
    <message>
        <source>English (US)</source>
        <translation>英語 (米国)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>イタリア語</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>スウェーデン語</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>ロシア語</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>ギリシャ語</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>アラビア語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>Whole photo (inside the box)</source>
        <translation>写真全体 (枠の中に)</translation>
    </message>
    <message>
        <source>Short (Mon)</source>
        <translation>省略形 (月)</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>年(&amp;Y):</translation>
    </message>
    <message>
        <source>The year of the calendar, 1583 to 9999</source>
        <translation>カレンダーの年 (1583～9999)</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>&amp;Style:</source>
        <translation>スタイル(&amp;S):</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>印刷する月</translation>
    </message>
    <message>
        <source>&amp;Months:</source>
        <translation>印刷する月(&amp;M):</translation>
    </message>
    <message>
        <source>Start month</source>
        <translation>開始月</translation>
    </message>
    <message>
        <source>S&amp;tart month:</source>
        <translation>開始月(&amp;T):</translation>
    </message>
    <message>
        <source>How many months the calendar has, 1 to 24</source>
        <translation>カレンダーの月数 (1～24)</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>用紙</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>用紙(&amp;P):</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>向き</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Week numbers</source>
        <translation>週番号</translation>
    </message>
    <message>
        <source>Holidays of</source>
        <translation>祝日の国</translation>
    </message>
    <message>
        <source>The country whose public holidays are printed in the holiday colour</source>
        <translation>この国の祝日を祝日の色で印刷します</translation>
    </message>
    <message>
        <source>Holiday colour</source>
        <translation>祝日の色</translation>
    </message>
    <message>
        <source>Holiday colour:</source>
        <translation>祝日の色:</translation>
    </message>
    <message>
        <source>The colour of holidays</source>
        <translation>祝日の色</translation>
    </message>
    <message>
        <source>Event colour</source>
        <translation>予定の色</translation>
    </message>
    <message>
        <source>Event colour:</source>
        <translation>予定の色:</translation>
    </message>
    <message>
        <source>The colour of your events</source>
        <translation>予定の色</translation>
    </message>
    <message>
        <source>Month photos</source>
        <translation>月ごとの写真</translation>
    </message>
    <message>
        <source>Month photos:</source>
        <translation>月ごとの写真:</translation>
    </message>
    <message>
        <source>A photo for a first sheet, above the calendar&apos;s title; empty for no cover</source>
        <translation>最初のシートに載せる写真 (カレンダーのタイトルの上)。空欄なら表紙なし</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <translation>タイトル(&amp;I):</translation>
    </message>
    <message>
        <source>The cover&apos;s title; empty for the calendar&apos;s years</source>
        <translation>表紙のタイトル。空欄ならカレンダーの年</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>月相</translation>
    </message>
    <message>
        <source>Moon phases</source>
        <translation>月の満ち欠け</translation>
    </message>
    <message>
        <source>New moon, first quarter, full moon and last quarter on their days</source>
        <translation>新月・上弦・満月・下弦をその日に表示します</translation>
    </message>
    <message>
        <source>Binding</source>
        <translation>綴じ位置</translation>
    </message>
    <message>
        <source>Binding:</source>
        <translation>綴じ位置:</translation>
    </message>
    <message>
        <source>Photo to the edge</source>
        <translation>写真を端まで</translation>
    </message>
    <message>
        <source>Photo to the paper&apos;s edge</source>
        <translation>写真を用紙の端まで</translation>
    </message>
    <message>
        <source>Usual colour</source>
        <translation>標準の色</translation>
    </message>
    <message>
        <source>Usual font</source>
        <translation>標準のフォント</translation>
    </message>
    <message>
        <source>Usual here (%1)</source>
        <translation>この地域の標準 (%1)</translation>
    </message>
    <message>
        <source>Usual for the style</source>
        <translation>スタイルに合わせる</translation>
    </message>
    <message>
        <source>Sideways (landscape)</source>
        <translation>横向き</translation>
    </message>
    <message>
        <source>Choose a font</source>
        <translation>フォントを選択</translation>
    </message>
    <message>
        <source>Add holiday files</source>
        <translation>休日のファイルを追加</translation>
    </message>
    <message>
        <source>Add event files</source>
        <translation>予定のファイルを追加</translation>
    </message>
    <message>
        <source>Add birthday files</source>
        <translation>誕生日のファイルを追加</translation>
    </message>
    <message>
        <source>Add more holidays</source>
        <translation>ほかの休日を追加</translation>
    </message>
    <message>
        <source>Add your events</source>
        <translation>予定を追加</translation>
    </message>
    <message>
        <source>Add birthdays</source>
        <translation>誕生日を追加</translation>
    </message>
    <message>
        <source>Remove more holidays</source>
        <translation>ほかの休日を外す</translation>
    </message>
    <message>
        <source>Remove your events</source>
        <translation>予定を外す</translation>
    </message>
    <message>
        <source>Remove birthdays</source>
        <translation>誕生日を外す</translation>
    </message>
    <message>
        <source>Choose photo folder</source>
        <translation>写真フォルダーを選択</translation>
    </message>
    <message>
        <source>Choose a folder of photos</source>
        <translation>写真のフォルダーを選択</translation>
    </message>
    <message>
        <source>Choose the cover photo</source>
        <translation>表紙の写真を選択</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png *.webp *.tif *.tiff)</source>
        <translation>写真 (*.jpg *.jpeg *.png *.webp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>For a print shop</source>
        <translation>印刷所向け</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Width kept free for binding</source>
        <translation>綴じしろの幅</translation>
    </message>
    <message>
        <source>Remove the file from %1, or fix it and add it again.</source>
        <translation>「%1」からファイルを外すか、ファイルを直してから追加し直してください。</translation>
    </message>
    <message>
        <source>Choose another photo.</source>
        <translation>別の写真を選んでください。</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source> pixels per inch (ppi)</source>
        <translation> ピクセル/インチ (ppi)</translation>
    </message>
    <message>
        <source>Would be refused: %1</source>
        <translation>受け付けられない点: %1</translation>
    </message>
    <message>
        <source>May be questioned: %1</source>
        <translation>指摘されそうな点: %1</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>カレンダーファイル (*.ics)</translation>
    </message>
    <message>
        <source>Classic: small month boxes, as the Velmora window prints them. Wall: a month on each sheet, with a photo. Planner: the whole year on one sheet</source>
        <translation>クラシック: Velmora のウィンドウと同じ小さな月の枠。壁掛け: 1 か月 1 枚で写真付き。プランナー: 1 年を 1 枚に</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>&amp;Layout:</source>
        <translation>レイアウト(&amp;L):</translation>
    </message>
    <message>
        <source>For the classic style: the whole year on one sheet, or one month on each sheet</source>
        <translation>クラシック用: 1 年を 1 枚に、または 1 か月を 1 枚に</translation>
    </message>
    <message>
        <source>Which months to print, such as 3, or 1,3-5 for the first, third, fourth and fifth; empty for all</source>
        <translation>印刷する月 (例: 3。1 番目と 3～5 番目なら 1,3-5)。空欄ならすべて</translation>
    </message>
    <message>
        <source>The month the calendar begins with, in the year above; a school year begins in September</source>
        <translation>カレンダーの最初の月 (上の年の月)。学校の年度なら 4 月から</translation>
    </message>
    <message>
        <source>Number of months</source>
        <translation>月数</translation>
    </message>
    <message>
        <source>Num&amp;ber of months:</source>
        <translation>月数(&amp;B):</translation>
    </message>
    <message>
        <source>The size of the paper to print on</source>
        <translation>印刷する用紙のサイズ</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>向き:</translation>
    </message>
    <message>
        <source>Upright, or the paper turned sideways (landscape); the planner is sideways already</source>
        <translation>縦向き、または用紙を横向きに。プランナーは最初から横向きです</translation>
    </message>
    <message>
        <source>Fo&amp;nt:</source>
        <translation>フォント(&amp;N):</translation>
    </message>
    <message>
        <source>The typeface of the calendar&apos;s words and numbers; the classic style takes its size too</source>
        <translation>カレンダーの文字と数字のフォント。クラシックではフォントの大きさも反映します</translation>
    </message>
    <message>
        <source>Colo&amp;ur:</source>
        <translation>色(&amp;U):</translation>
    </message>
    <message>
        <source>The colour of the classic calendar</source>
        <translation>クラシックのカレンダーの色</translation>
    </message>
    <message>
        <source>Lan&amp;guage:</source>
        <translation>言語(&amp;G):</translation>
    </message>
    <message>
        <source>The language of the month and day names; it also gives the week&apos;s first day and the weekend</source>
        <translation>月や曜日の名前の言語。週の始まりと週末もその言語に合わせます</translation>
    </message>
    <message>
        <source>Your computer&apos;s</source>
        <translation>お使いのコンピューターの言語</translation>
    </message>
    <message>
        <source>Week starts on</source>
        <translation>週の始まり</translation>
    </message>
    <message>
        <source>&amp;Week starts on:</source>
        <translation>週の始まり(&amp;W):</translation>
    </message>
    <message>
        <source>The day in the first column of each week</source>
        <translation>各週の最初の列の曜日</translation>
    </message>
    <message>
        <source>Usual for the language</source>
        <translation>言語に合わせる</translation>
    </message>
    <message>
        <source>Number the wee&amp;ks</source>
        <translation>週番号を付ける(&amp;K)</translation>
    </message>
    <message>
        <source>Each week&apos;s number, as used at work in Europe: week 1 has the year&apos;s first Thursday, and weeks begin on Monday (ISO 8601 week numbers)</source>
        <translation>ヨーロッパの職場で使う週の番号。第 1 週はその年の最初の木曜日を含む週で、週は月曜日から始まります (ISO 8601 の週番号)</translation>
    </message>
    <message>
        <source>Your events</source>
        <translation>予定</translation>
    </message>
    <message>
        <source>Your events:</source>
        <translation>予定:</translation>
    </message>
    <message>
        <source>Appointments and other days of your own, from calendar files (.ics, iCalendar) saved from a calendar program; drop files here from the file manager</source>
        <translation>カレンダーアプリで保存したカレンダーファイル (.ics, iCalendar) の予定など。ファイルマネージャーからここへドロップできます</translation>
    </message>
    <message>
        <source>Birthdays</source>
        <translation>誕生日</translation>
    </message>
    <message>
        <source>Birthdays:</source>
        <translation>誕生日:</translation>
    </message>
    <message>
        <source>Birthdays from calendar files (.ics, iCalendar): each printed every year with the age reached, such as &quot;Anna (40)&quot;</source>
        <translation>カレンダーファイル (.ics, iCalendar) の誕生日。毎年、その年の年齢を添えて印刷します (例: 「Anna (40)」)</translation>
    </message>
    <message>
        <source>More holidays</source>
        <translation>ほかの休日</translation>
    </message>
    <message>
        <source>More holidays:</source>
        <translation>ほかの休日:</translation>
    </message>
    <message>
        <source>Holidays from calendar files (.ics, iCalendar), such as school holidays; drop files here from the file manager</source>
        <translation>カレンダーファイル (.ics, iCalendar) の休日 (学校の休みなど)。ファイルマネージャーからここへドロップできます</translation>
    </message>
    <message>
        <source>Public &amp;holidays of:</source>
        <translation>祝日の国(&amp;H):</translation>
    </message>
    <message>
        <source>Special days</source>
        <translation>記念日</translation>
    </message>
    <message>
        <source>&amp;Also special days</source>
        <translation>記念日も表示(&amp;A)</translation>
    </message>
    <message>
        <source>Days that are not days off, such as Christmas Eve and Mother&apos;s Day, written in grey (observances)</source>
        <translation>休日ではない記念日 (クリスマスイブや母の日など)。灰色で表示します</translation>
    </message>
    <message>
        <source>Photo folder</source>
        <translation>写真フォルダー</translation>
    </message>
    <message>
        <source>Photo folder:</source>
        <translation>写真フォルダー:</translation>
    </message>
    <message>
        <source>A folder of photos, one for each month in the order of their names; drop a folder here</source>
        <translation>写真のフォルダー。名前順に 1 か月 1 枚ずつ使います。フォルダーをここへドロップできます</translation>
    </message>
    <message>
        <source>Photos chosen for single months, used instead of the folder&apos;s; drop a photo on a month&apos;s sheet to choose it</source>
        <translation>フォルダーの代わりに月ごとに選んだ写真。月のシートに写真をドロップすると選べます</translation>
    </message>
    <message>
        <source>Photo size</source>
        <translation>写真の大きさ</translation>
    </message>
    <message>
        <source>Photo si&amp;ze:</source>
        <translation>写真の大きさ(&amp;Z):</translation>
    </message>
    <message>
        <source>For the wall style: fill the photo&apos;s box and cut off what overflows (drag a photo on the sheet to choose what shows), or show the whole photo inside the box</source>
        <translation>壁掛け用: 写真の枠いっぱいに表示してはみ出した部分を切り取る (シート上で写真をドラッグすると見える部分を選べます) か、写真全体を枠の中に表示します</translation>
    </message>
    <message>
        <source>Cove&amp;r photo:</source>
        <translation>表紙の写真(&amp;R):</translation>
    </message>
    <message>
        <source>Day names</source>
        <translation>曜日の表記</translation>
    </message>
    <message>
        <source>&amp;Day names:</source>
        <translation>曜日の表記(&amp;D):</translation>
    </message>
    <message>
        <source>How the days of the week are written above their columns</source>
        <translation>列の上に書く曜日の表記</translation>
    </message>
    <message>
        <source>Dates in another calendar</source>
        <translation>別の暦の日付</translation>
    </message>
    <message>
        <source>Dates in another &amp;calendar:</source>
        <translation>別の暦の日付(&amp;C):</translation>
    </message>
    <message>
        <source>Each day&apos;s date in another calendar too, such as the Hebrew or the Chinese one, small beside its number, on sheets that show one month</source>
        <translation>1 か月のシートで、各日付の横に別の暦 (ユダヤ暦や中国暦など) の日付を小さく添えます</translation>
    </message>
    <message>
        <source>Extra edge for trimming</source>
        <translation>塗り足し</translation>
    </message>
    <message>
        <source>E&amp;xtra edge for trimming:</source>
        <translation>塗り足し(&amp;X):</translation>
    </message>
    <message>
        <source>Paper added on every side, which the print shop cuts away so that colours reach the edge (bleed): shops ask for 2 mm, 3 mm or 1/8 inch (3.175 mm)</source>
        <translation>各辺に足しておき、印刷所が断裁で切り落とす部分 (塗り足し)。色を用紙の端まで届かせるためのもので、印刷所の指定は 2 mm、3 mm、1/8 インチ (3.175 mm) など</translation>
    </message>
    <message>
        <source>Margin from the edge</source>
        <translation>端からの余白</translation>
    </message>
    <message>
        <source>Margin from the edge:</source>
        <translation>端からの余白:</translation>
    </message>
    <message>
        <source>No text or line comes nearer the cut edge than this (safe margin); automatically 4 mm with an extra edge for trimming, else the printer&apos;s margin</source>
        <translation>文字や線を断裁位置からこの距離より内側に収めます (安全マージン)。自動の場合、塗り足しありなら 4 mm、なしならプリンターの余白</translation>
    </message>
    <message>
        <source>The edge kept free for the spiral or rings that hold the sheets together</source>
        <translation>シートをまとめるリングやスパイラルのために空けておく辺</translation>
    </message>
    <message>
        <source>Cutting marks</source>
        <translation>トンボ</translation>
    </message>
    <message>
        <source>Short lines at the corners, outside the extra edge, that show the shop where to cut (crop marks; PDF only)</source>
        <translation>塗り足しの外側の四隅に付けて、印刷所に断裁位置を示す短い線 (トンボ、PDF のみ)</translation>
    </message>
    <message>
        <source>For the wall style: the photo runs to the top and the sides of the paper, stopping below a binding at the top</source>
        <translation>壁掛け用: 写真を用紙の上端と左右の端まで広げます (上綴じならその下まで)</translation>
    </message>
    <message>
        <source>Print as</source>
        <translation>製本方法</translation>
    </message>
    <message>
        <source>Print as:</source>
        <translation>製本方法:</translation>
    </message>
    <message>
        <source>Single sheets printed on one side, for a wire spiral (wire-O), or a booklet folded and stapled in the middle, with blank pages added to make a multiple of four (saddle stitching)</source>
        <translation>リング綴じ用に片面だけ印刷した 1 枚ずつのシート (ツインリング)、または中央で折ってホチキスでとじた冊子。ページ数が 4 の倍数になるよう白紙を足します (中綴じ)</translation>
    </message>
    <message>
        <source>The whole year on one sheet</source>
        <translation>1 年を 1 枚に</translation>
    </message>
    <message>
        <source>One month on each sheet</source>
        <translation>1 か月を 1 枚に</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>細線</translation>
    </message>
    <message>
        <source>Heavy</source>
        <translation>太線</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>One letter (M)</source>
        <translation>1 文字 (月)</translation>
    </message>
    <message>
        <source>Whole word (Monday)</source>
        <translation>省略なし (月曜日)</translation>
    </message>
    <message>
        <source>Fill the box (edges cut off)</source>
        <translation>枠いっぱい (端を切り取る)</translation>
    </message>
    <message>
        <source>Single sheets, for a spiral</source>
        <translation>1 枚ずつ (リング綴じ)</translation>
    </message>
    <message>
        <source>Folded, stapled booklet</source>
        <translation>折ってとじた冊子</translation>
    </message>
    <message>
        <source>%1 (.ics)</source>
        <translation>%1 (.ics)</translation>
    </message>
    <message>
        <source>How wide the strip kept free for the binding is: 11 mm for a wire spiral with a hanger (wire-O), up to 20 mm</source>
        <translation>綴じるために空けておく幅: 吊り下げフック付きのリング綴じ (ツインリング) なら 11 mm、最大 20 mm</translation>
    </message>
</context>
<context>
    <name>velmora::SheetMenu</name>
    <message>
        <source>Sheet menu</source>
        <translation>シートのメニュー</translation>
    </message>
    <message>
        <source>Choose photo…</source>
        <translation>写真を選択…</translation>
    </message>
    <message>
        <source>Remove photo</source>
        <translation>写真を外す</translation>
    </message>
    <message>
        <source>Reset framing</source>
        <translation>写真の表示範囲をリセット</translation>
    </message>
</context>
<context>
    <name>velmora::SheetPreview</name>
    <message>
        <source>Sheet</source>
        <translation>シート</translation>
    </message>
    <message>
        <source>Sheets</source>
        <translation>シート一覧</translation>
    </message>
    <message>
        <source>Drop a photo here to make it this month&apos;s. Drag the photo to choose what part of it shows; the wheel, or + and −, enlarge it. Right-click for the sheet&apos;s menu</source>
        <translation>ここに写真をドロップすると、この月の写真になります。写真をドラッグすると見える部分を選べます。ホイールまたは + と − で拡大・縮小します。右クリックでシートのメニューを表示します</translation>
    </message>
    <message>
        <source>Every sheet of the calendar; choose one to see it large. Drop a photo on a month, or drag one month onto another to swap their photos. Right-click for a sheet&apos;s menu</source>
        <translation>カレンダーのすべてのシート。選ぶと大きく表示します。月に写真をドロップしたり、月を別の月へドラッグして写真を入れ替えたりできます。右クリックでシートのメニューを表示します</translation>
    </message>
    <message>
        <source>Add a photo</source>
        <translation>写真を追加</translation>
    </message>
</context>
<context>
    <name>velmora::SheetRender</name>
    <message>
        <source>Cover</source>
        <translation>表紙</translation>
    </message>
    <message>
        <source>%1. Choose another photo for this month, or fix the file and open the calendar again.</source>
        <translation>%1。この月に別の写真を選ぶか、ファイルを直してからカレンダーを開き直してください。</translation>
    </message>
</context>
<context>
    <name>velmora::StudioSettings</name>
    <message>
        <source>not a colour</source>
        <translation>色ではありません</translation>
    </message>
    <message>
        <source>the panel has no setting for it</source>
        <translation>対応する設定がありません</translation>
    </message>
    <message>
        <source>not a region&apos;s code</source>
        <translation>地域コードではありません</translation>
    </message>
    <message>
        <source>not one of the panel&apos;s choices</source>
        <translation>選べる項目にありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no setting</source>
        <translation>「%1」という設定はありません</translation>
    </message>
    <message>
        <source>%1 has no value</source>
        <translation>%1 に値がありません</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>velmora::StudioWindow</name>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New…</source>
        <translation>新規作成(&amp;N)…</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>開く(&amp;O)…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>書き出し(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>印刷(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>Zoom to &amp;fit</source>
        <translation>全体を表示(&amp;F)</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>拡大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>縮小(&amp;O)</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Show the exported file&apos;s folder in the file manager</source>
        <translation>書き出したファイルのフォルダーをファイルマネージャーで開きます</translation>
    </message>
    <message>
        <source>Velmora Studio</source>
        <translation>Velmora Studio</translation>
    </message>
    <message>
        <source>Drawing…</source>
        <translation>描画中…</translation>
    </message>
    <message>
        <source>%1 names files outside its own folder. Read them into the calendar?
%2</source>
        <translation>%1 は、保存先のフォルダーの外にあるファイルを参照しています。カレンダーに読み込みますか？
%2</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>最近使ったファイル(&amp;R)</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>名前を付けて保存(&amp;A)…</translation>
    </message>
    <message>
        <source>Copy as &amp;terminal command</source>
        <translation>ターミナルのコマンドとしてコピー(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Next sheet</source>
        <translation>次のシート(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Previous sheet</source>
        <translation>前のシート(&amp;P)</translation>
    </message>
    <message>
        <source>Ph&amp;otos</source>
        <translation>写真(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Choose photo…</source>
        <translation>写真を選択(&amp;C)…</translation>
    </message>
    <message>
        <source>&amp;Add photos to the tray…</source>
        <translation>トレイに写真を追加(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Fill empty months</source>
        <translation>空いている月を埋める(&amp;F)</translation>
    </message>
    <message>
        <source>Some settings remembered from last time could not be used and were left out: %1. Check the panel before printing.</source>
        <translation>前回の設定の一部を使えなかったため外しました: %1。印刷する前にパネルの設定を確認してください。</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>%1 に保存しました</translation>
    </message>
    <message>
        <source>Copied: the velmora-print command that prints this calendar, to paste in a terminal.</source>
        <translation>コピーしました: このカレンダーを印刷する velmora-print のコマンドです。ターミナルに貼り付けて使えます。</translation>
    </message>
</context>
</TS>
