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
        <translation>イスラム暦 (太陽暦併用)</translation>
    </message>
    <message>
        <source>Islamic (Umm al-Qura)</source>
        <translation>イスラム暦 (ウンム・アル=クラー)</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>ペルシア暦</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中国暦 (農暦)</translation>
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
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>velmora::DocumentAsks</name>
    <message>
        <source>Velmora calendars (*.velmora)</source>
        <translation>Velmora カレンダー (*.velmora)</translation>
    </message>
    <message>
        <source>New Calendar</source>
        <translation>新しいカレンダー</translation>
    </message>
    <message>
        <source>Wall calendar: a month a sheet, with a photo</source>
        <translation>壁掛けカレンダー: 1 か月 1 枚、写真付き</translation>
    </message>
    <message>
        <source>Planner: the months on one sheet</source>
        <translation>プランナー: 全部の月を 1 枚に</translation>
    </message>
    <message>
        <source>Classic: the year in month frames</source>
        <translation>クラシック: 1 年を月ごとの枠で</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>種類(&amp;K):</translation>
    </message>
    <message>
        <source>&amp;First month:</source>
        <translation>最初の月(&amp;F):</translation>
    </message>
    <message>
        <source>No holidays</source>
        <translation>祝日なし</translation>
    </message>
    <message>
        <source>&amp;Holidays of:</source>
        <translation>祝日の地域(&amp;H):</translation>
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
        <translation>「%1」への変更を保存しますか?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed on disk since you opened or saved it here, perhaps in another window.</source>
        <translation>「%1」は、ここで開いたり保存したりした後に変更されています。別のウィンドウで変更したのかもしれません。</translation>
    </message>
    <message>
        <source>Overwrite it with this calendar, open it as it is now (losing the changes here), or save this calendar under another name?</source>
        <translation>このカレンダーで上書きしますか? それとも今の状態で開き直しますか (ここでの変更は失われます)? 別の名前で保存することもできます。</translation>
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
        <source>Save &amp;As…</source>
        <translation>名前を付けて保存(&amp;A)…</translation>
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
        <translation>色の面が用紙の端まであるのに塗り足しがありません。断裁後に白い線が出ることがあります。塗り足しを 3 mm にしてください</translation>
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
        <source>Sending to %1…</source>
        <translation>%1 に送信中…</translation>
    </message>
    <message>
        <source>Wait: %1</source>
        <translation>お待ちください: %1</translation>
    </message>
    <message>
        <source>Velmora Studio</source>
        <translation>Velmora Studio</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>%1 に書き出しました</translation>
    </message>
    <message>
        <source>Handed to the printer %1 at %2</source>
        <translation>%2 にプリンター %1 へ送りました</translation>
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
        <translation>使うプリンター</translation>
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
        <translation>プリンターに指定する用紙。その用紙がないプリンターでは、プリンターの用紙に合わせて縮小・拡大します</translation>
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
        <source>Pages</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>The pages to print, such as 1-3, 6; empty for all</source>
        <translation>印刷するページ (例: 1-3, 6)。空欄ならすべて</translation>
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
        <source>Pa&amp;ges:</source>
        <translation>ページ(&amp;G):</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>プリンターなし</translation>
    </message>
    <message>
        <source>There is no printer; Export… writes a PDF instead.</source>
        <translation>プリンターがありません。代わりに「書き出し…」で PDF を作成できます。</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsPanel</name>
    <message>
        <source>Style&apos;s own</source>
        <translation>スタイルの既定</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Holiday messages</source>
        <translation>祝日のメッセージ</translation>
    </message>
    <message>
        <source>Event messages</source>
        <translation>予定のメッセージ</translation>
    </message>
    <message>
        <source>Picture messages</source>
        <translation>画像のメッセージ</translation>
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
        <source>%1 (your language&apos;s)</source>
        <translation>%1 (お使いの言語の標準)</translation>
    </message>
    <message>
        <source>As the style has it</source>
        <translation>スタイルに合わせる</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横向き</translation>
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
        <translation>地方</translation>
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
        <source>Add iCalendar files</source>
        <translation>iCalendar ファイルを追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Remove the chosen file</source>
        <translation>選んだファイルを削除</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Choose pictures</source>
        <translation>画像を選択</translation>
    </message>
    <message>
        <source>Choose a folder of pictures</source>
        <translation>画像のフォルダーを選択</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Remove month photo</source>
        <translation>月の写真を削除</translation>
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
        <source>Images (*.jpg *.jpeg *.png *.webp *.tif *.tiff)</source>
        <translation>画像 (*.jpg *.jpeg *.png *.webp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>the year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Print shop</source>
        <translation>印刷所向け</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>Binding band</source>
        <translation>綴じしろ</translation>
    </message>
    <message>
        <source>How wide the band kept free is: 11 mm for wire-O with a hanger, up to 20 mm</source>
        <translation>空けておく幅: フック付きリング綴じなら 11 mm、最大 20 mm</translation>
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
        <source>Refused: %1</source>
        <translation>受け付けられません: %1</translation>
    </message>
    <message>
        <source>Questioned: %1</source>
        <translation>確認が必要: %1</translation>
    </message>
    <message>
        <source>Not checked: %1</source>
        <translation>確認できません: %1</translation>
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
        <source>Add files</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>iCalendar ファイル (*.ics)</translation>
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
        <source>A year on one sheet</source>
        <translation>1 年を 1 枚に</translation>
    </message>
    <message>
        <source>A month a sheet</source>
        <translation>1 か月を 1 枚に</translation>
    </message>
    <message>
        <source>Your own</source>
        <translation>お使いの言語</translation>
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
        <source>As the language has it</source>
        <translation>言語に合わせる</translation>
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
        <source>Fill the box (cropped)</source>
        <translation>枠いっぱい (切り抜き)</translation>
    </message>
    <message>
        <source>Whole photo (inside the box)</source>
        <translation>写真全体 (枠の中に)</translation>
    </message>
    <message>
        <source>Narrow (M)</source>
        <translation>1 文字 (月)</translation>
    </message>
    <message>
        <source>Short (Mon)</source>
        <translation>短い (月)</translation>
    </message>
    <message>
        <source>Long (Monday)</source>
        <translation>長い (月曜日)</translation>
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
        <source>One-sided sheets (wire-O)</source>
        <translation>片面のシート (リング綴じ)</translation>
    </message>
    <message>
        <source>Saddle stitched (pages to a multiple of 4)</source>
        <translation>中綴じ (ページ数は 4 の倍数)</translation>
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
        <source>Classic: the window&apos;s month frames. Wall: a month a sheet with a picture. Planner: the year on one sheet</source>
        <translation>クラシック: ウィンドウと同じ月の枠。壁掛け: 1 か月 1 枚で画像付き。プランナー: 1 年を 1 枚に</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>種類(&amp;K):</translation>
    </message>
    <message>
        <source>For the classic style: twelve months on one sheet, or a month a sheet</source>
        <translation>クラシック スタイル用: 12 か月を 1 枚に、または 1 か月を 1 枚に</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>月</translation>
    </message>
    <message>
        <source>&amp;Months:</source>
        <translation>月(&amp;M):</translation>
    </message>
    <message>
        <source>The months to print, such as 3 or 1,3-5; empty for all</source>
        <translation>印刷する月 (例: 3 や 1,3-5)。空欄ならすべて</translation>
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
        <source>The calendar&apos;s first month, in the year above; a school year starts in September</source>
        <translation>カレンダーの最初の月 (上の年の月)。学校の年度なら 4 月から</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>月数</translation>
    </message>
    <message>
        <source>Le&amp;ngth:</source>
        <translation>月数(&amp;N):</translation>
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
        <source>The paper of the sheets</source>
        <translation>シートの用紙</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>向き</translation>
    </message>
    <message>
        <source>&amp;Orientation:</source>
        <translation>向き(&amp;O):</translation>
    </message>
    <message>
        <source>Turn the paper sideways (the planner is landscape already)</source>
        <translation>用紙を横向きにします (プランナーは最初から横向き)</translation>
    </message>
    <message>
        <source>F&amp;ont:</source>
        <translation>フォント(&amp;O):</translation>
    </message>
    <message>
        <source>The calendar&apos;s font; the classic frame takes its size too</source>
        <translation>カレンダーのフォント。クラシックの枠では大きさも使います</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Colou&amp;r:</source>
        <translation>色(&amp;R):</translation>
    </message>
    <message>
        <source>The classic calendar&apos;s colour</source>
        <translation>クラシック カレンダーの色</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>言語(&amp;L):</translation>
    </message>
    <message>
        <source>The language of the names, and the locale&apos;s first day and weekend</source>
        <translation>月や曜日の名前の言語。週の始まりと週末もその地域に合わせます</translation>
    </message>
    <message>
        <source>First weekday</source>
        <translation>週の始まり</translation>
    </message>
    <message>
        <source>&amp;First weekday:</source>
        <translation>週の始まり(&amp;F):</translation>
    </message>
    <message>
        <source>The day of the first column</source>
        <translation>最初の列の曜日</translation>
    </message>
    <message>
        <source>Week numbers</source>
        <translation>週番号</translation>
    </message>
    <message>
        <source>ISO &amp;week numbers</source>
        <translation>ISO 週番号(&amp;W)</translation>
    </message>
    <message>
        <source>ISO 8601 week numbers; weeks begin on Monday</source>
        <translation>ISO 8601 の週番号 (週は月曜日から)</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>予定</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>予定:</translation>
    </message>
    <message>
        <source>Events from iCalendar files (.ics); drop files here from the file manager</source>
        <translation>iCalendar ファイル (.ics) の予定。ファイル マネージャーからここへドロップできます</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>祝日</translation>
    </message>
    <message>
        <source>Holiday files:</source>
        <translation>祝日のファイル:</translation>
    </message>
    <message>
        <source>Holidays from iCalendar files (.ics); drop files here from the file manager</source>
        <translation>iCalendar ファイル (.ics) の祝日。ファイル マネージャーからここへドロップできます</translation>
    </message>
    <message>
        <source>Holidays of</source>
        <translation>祝日の地域</translation>
    </message>
    <message>
        <source>Holi&amp;days of:</source>
        <translation>祝日の地域(&amp;D):</translation>
    </message>
    <message>
        <source>The country whose public holidays are printed in the holiday colour</source>
        <translation>祝日の色で印刷する祝日の国</translation>
    </message>
    <message>
        <source>Observances</source>
        <translation>記念日</translation>
    </message>
    <message>
        <source>O&amp;bservances</source>
        <translation>記念日(&amp;B)</translation>
    </message>
    <message>
        <source>Eves, Mother&apos;s Day and the like, written quieter than the holidays</source>
        <translation>大晦日や母の日など。祝日より控えめに表示します</translation>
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
        <source>Pictures:</source>
        <translation>画像:</translation>
    </message>
    <message>
        <source>A folder of pictures, one a month in name order; drop a folder here</source>
        <translation>画像のフォルダー。名前順に 1 か月 1 枚ずつ使います。フォルダーをここへドロップできます</translation>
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
        <source>Months&apos; own photos, in place of the folder&apos;s; drop a photo on a sheet to give it one</source>
        <translation>フォルダーの写真の代わりに使う、月ごとの写真。シートに写真をドロップすると設定できます</translation>
    </message>
    <message>
        <source>Picture fit</source>
        <translation>写真の収め方</translation>
    </message>
    <message>
        <source>P&amp;hoto fit:</source>
        <translation>写真の収め方(&amp;H):</translation>
    </message>
    <message>
        <source>The wall&apos;s photos: fill the box, cropped (drag a photo in the preview to move the crop), or show the whole photo inside it</source>
        <translation>壁掛けの写真: 枠いっぱいに切り抜く (プレビューで写真をドラッグすると位置を動かせます) か、写真全体を枠の中に表示します</translation>
    </message>
    <message>
        <source>&amp;Cover photo:</source>
        <translation>表紙の写真(&amp;C):</translation>
    </message>
    <message>
        <source>A photo for a first sheet, above the calendar&apos;s title; empty for no cover</source>
        <translation>最初のシートに載せる写真 (カレンダーの題名の上)。空欄なら表紙なし</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>題名</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <translation>題名(&amp;I):</translation>
    </message>
    <message>
        <source>The cover&apos;s title; empty for the calendar&apos;s years</source>
        <translation>表紙の題名。空欄ならカレンダーの年</translation>
    </message>
    <message>
        <source>Weekday names</source>
        <translation>曜日の表記</translation>
    </message>
    <message>
        <source>&amp;Weekday names:</source>
        <translation>曜日の表記(&amp;W):</translation>
    </message>
    <message>
        <source>How the weekdays are headed</source>
        <translation>曜日の見出しの書き方</translation>
    </message>
    <message>
        <source>Second calendar</source>
        <translation>併記する暦</translation>
    </message>
    <message>
        <source>Second calendar:</source>
        <translation>併記する暦:</translation>
    </message>
    <message>
        <source>Each day of month sheets in another calendar too, small beside its number</source>
        <translation>月のシートの各日付に、別の暦の日付を小さく添えます</translation>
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
        <source>Bleed</source>
        <translation>塗り足し</translation>
    </message>
    <message>
        <source>B&amp;leed:</source>
        <translation>塗り足し(&amp;L):</translation>
    </message>
    <message>
        <source>Paper added on every side and cut away: shops ask for 2 mm, 3 mm or 1/8 inch (3.175 mm)</source>
        <translation>各辺に足して断裁で落とす部分。印刷所の指定は 2 mm、3 mm、1/8 インチ (3.175 mm) など</translation>
    </message>
    <message>
        <source>Safe margin</source>
        <translation>安全マージン</translation>
    </message>
    <message>
        <source>Safe margin:</source>
        <translation>安全マージン:</translation>
    </message>
    <message>
        <source>No text or rule nearer the cut edge; by default 4 mm with a bleed, else the printer&apos;s margin</source>
        <translation>文字や罫線を断裁位置からこれ以上離します。既定は塗り足しありで 4 mm、なしならプリンターの余白</translation>
    </message>
    <message>
        <source>Binding</source>
        <translation>綴じ</translation>
    </message>
    <message>
        <source>Binding:</source>
        <translation>綴じ:</translation>
    </message>
    <message>
        <source>The edge kept free for the binding</source>
        <translation>綴じるために空けておく辺</translation>
    </message>
    <message>
        <source>Crop marks</source>
        <translation>トンボ</translation>
    </message>
    <message>
        <source>Marks at the corners, outside the bleed, where the shop cuts (PDF only)</source>
        <translation>塗り足しの外側の四隅に付ける断裁位置の印 (PDF のみ)</translation>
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
        <source>The wall&apos;s photo runs to the top and the sides, below a top binding</source>
        <translation>壁掛けの写真を上端と左右の端まで広げます (上綴じならその下まで)</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Pages:</source>
        <translation>ページ:</translation>
    </message>
    <message>
        <source>One-sided sheets, as wire-O binds them, or pages for saddle stitching</source>
        <translation>リング綴じ用の片面のシート、または中綴じ用のページ</translation>
    </message>
    <message>
        <source>Add holidays</source>
        <translation>祝日を追加</translation>
    </message>
    <message>
        <source>Add events</source>
        <translation>予定を追加</translation>
    </message>
    <message>
        <source>Remove holidays</source>
        <translation>祝日を削除</translation>
    </message>
    <message>
        <source>Remove events</source>
        <translation>予定を削除</translation>
    </message>
</context>
<context>
    <name>velmora::SheetPreview</name>
    <message>
        <source>Sheet</source>
        <translation>シート</translation>
    </message>
    <message>
        <source>Drop a photo here to make it this month&apos;s. Drag the photo to move its crop; the wheel, or + and −, enlarge it</source>
        <translation>ここに写真をドロップすると、この月の写真になります。写真をドラッグすると切り抜く位置を動かせます。ホイールまたは + と − で拡大・縮小します</translation>
    </message>
    <message>
        <source>Sheets</source>
        <translation>シート一覧</translation>
    </message>
    <message>
        <source>Every sheet of the calendar; choose one to see it large. Drop a photo on a month, or drag one month onto another to swap their photos</source>
        <translation>カレンダーのすべてのシート。選ぶと大きく表示します。月に写真をドロップしたり、月を別の月へドラッグして写真を入れ替えたりできます</translation>
    </message>
</context>
<context>
    <name>velmora::SheetRender</name>
    <message>
        <source>Cover</source>
        <translation>表紙</translation>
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
        <translation>新規(&amp;N)…</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>開く(&amp;O)…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近使ったファイル(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>名前を付けて保存(&amp;A)…</translation>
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
        <source>&amp;Copy as command line</source>
        <translation>コマンドラインとしてコピー(&amp;C)</translation>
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
        <translation>書き出したファイルのフォルダーをファイル マネージャーで開きます</translation>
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
        <source>A remembered setting was not taken: %1</source>
        <translation>前回の設定の一部を使えませんでした: %1</translation>
    </message>
    <message>
        <source>%1 names files outside its own folder. Read them into the calendar?
%2</source>
        <translation>%1 は、自分のフォルダーの外にあるファイルを使っています。カレンダーに読み込みますか?
%2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 を保存しました</translation>
    </message>
    <message>
        <source>The velmora-print command is on the clipboard</source>
        <translation>velmora-print のコマンドをクリップボードにコピーしました</translation>
    </message>
</context>
</TS>
